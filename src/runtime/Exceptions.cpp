/*
 * Keeps each message in wide and UTF-8 form, and finds the text of an unknown exception by
 * rethrowing it into a row of handlers.
 */
#include "runtime/Exceptions.h"

#include "runtime/Text.h"

namespace rb {

// FUtf8 reads FMessage, as the parameter has been moved from by then; FMessage must stay declared
// first.
Exception::Exception(std::wstring message) : FMessage(std::move(message)), FUtf8(ToUtf8(FMessage)) {}

std::wstring ExceptionMessage(const std::exception_ptr& exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
        return {};
    } catch (const Exception& error) {
        return error.Message();
    } catch (const std::bad_alloc&) {
        return L"Out of memory";
    } catch (const std::exception& error) {
        return FromUtf8(error.what());
    } catch (...) {
        return L"Unknown exception";
    }
}

} // namespace rb
