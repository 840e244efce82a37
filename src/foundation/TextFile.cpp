#include "foundation/TextFile.h"

#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Text.h"

namespace rb {

bool CanOpenTextFile(TTextFile& file, std::wstring_view fileName) {
    try {
        file.Lines = SplitLines(DecodeTextFile(ReadAllBytes(std::wstring(fileName))));
        return true;
    } catch (const EStreamError&) {
        file.Lines.clear();
        return false;
    }
}

} // namespace rb
