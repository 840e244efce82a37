#pragma once

#include "runtime/Method.h"
#include "runtime/Object.h"

#include <string_view>

namespace rb {

class TStream;

/// Whoever reads or writes an object's stored form asks the object for its binary properties through this.
class TFiler {
public:
    using TStreamMethod = TMethod<void(TStream&)>;

    /// A property without data is still read when it is met, but is not written.
    virtual void DefineBinaryProperty(std::wstring_view name, TStreamMethod reader, TStreamMethod writer,
                                      bool hasData) = 0;

protected:
    ~TFiler() = default;
};

/// An object that can take over the contents of another, of its own class or of one that it knows.
class TPersistent : public TObject {
public:
    /// A class that does not know the source passes it on to here, where the source gets its turn through AssignTo.
    /// Raises EConvertError when neither knows the other.
    virtual void Assign(const TPersistent* source);
    virtual void DefineProperties(TFiler&) {}

protected:
    virtual void AssignTo(TPersistent& dest) const;
};

} // namespace rb
