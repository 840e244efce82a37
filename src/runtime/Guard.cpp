#include "runtime/Guard.h"

#include "runtime/Format.h"
#include "runtime/Win32.h"

#include <malloc.h>

// GCC has no __try, and catch (...) does not see a hardware fault, so the handler frame is made by hand.

namespace rb {
namespace {

struct TFault {
    DWORD Code = 0;
    void* Address = nullptr;
};

/// False for what is not ours to stop: GCC's own exceptions, and debugger messages and other mere notices.
bool IsFault(const EXCEPTION_RECORD& record) {
    constexpr DWORD GccSignature = 0x00474343; // "GCC", below a byte that tells throwing from unwinding.
    constexpr DWORD SeverityBits = 0xC0000000;
    constexpr DWORD Informational = 0x40000000;
    return (record.ExceptionCode & 0x00FFFFFF) != GccSignature &&
           ((record.ExceptionCode & SeverityBits) != Informational ||
            (record.ExceptionFlags & EXCEPTION_NONCONTINUABLE));
}

const wchar_t* FaultName(std::uint32_t code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
        return L"Access violation";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return L"Division by zero";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
        return L"Illegal instruction";
    case EXCEPTION_STACK_OVERFLOW:
        return L"Stack overflow";
    default:
        return L"External exception";
    }
}

} // namespace

#ifdef _WIN64

extern "C" void RbCallUnderHandler(void (*function)(void*), void* context, TFault* fault);

extern "C" LONG RbFilterFault(const EXCEPTION_POINTERS* pointers, void* frame) {
    constexpr int FaultSlot = 4; // Where RbCallUnderHandler keeps its third argument, above the callee's home space.
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    if (!IsFault(record))
        return EXCEPTION_CONTINUE_SEARCH;
    *static_cast<TFault**>(frame)[FaultSlot] = {record.ExceptionCode, record.ExceptionAddress};
    return EXCEPTION_EXECUTE_HANDLER;
}

// The scope table has one row: begin, end, filter and landing point.
asm(R"(
    .text
    .globl RbCallUnderHandler
    .def RbCallUnderHandler; .scl 2; .type 32; .endef
    .seh_proc RbCallUnderHandler
RbCallUnderHandler:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    movq %r8, 32(%rsp)
    movq %rcx, %rax
    movq %rdx, %rcx
.LGuardBegin:
    call *%rax
    nop
.LGuardEnd:
    nop
    addq $40, %rsp
    ret
    .seh_handler __C_specific_handler, @except
    .seh_handlerdata
    .long 1
    .rva .LGuardBegin, .LGuardEnd, RbFilterFault, .LGuardEnd
    .text
    .seh_endproc
)");

#else

namespace {

/// A link in the thread's chain of 32-bit exception handlers, which starts at fs:0.
struct THandlerFrame {
    void* Next = nullptr;
    EXCEPTION_DISPOSITION (*Handler)(EXCEPTION_RECORD*, THandlerFrame*, CONTEXT*, void*) = nullptr;
    TFault* Fault = nullptr;
    void* Landing[5]{};

    ~THandlerFrame() { __writefsdword(0, reinterpret_cast<DWORD>(Next)); }
};

[[noreturn, gnu::noinline]] void Land(THandlerFrame* frame) {
    __builtin_longjmp(frame->Landing, 1);
}

EXCEPTION_DISPOSITION HandleFault(EXCEPTION_RECORD* record, THandlerFrame* frame, CONTEXT*, void*) {
    if ((record->ExceptionFlags & EXCEPTION_UNWIND) || !IsFault(*record))
        return ExceptionContinueSearch;
    *frame->Fault = {record->ExceptionCode, record->ExceptionAddress};
    Land(frame);
}

void RbCallUnderHandler(void (*function)(void*), void* context, TFault* fault) {
    THandlerFrame frame{reinterpret_cast<void*>(__readfsdword(0)), &HandleFault, fault};
    __writefsdword(0, reinterpret_cast<DWORD>(&frame));
    if (__builtin_setjmp(frame.Landing) == 0)
        function(context);
}

} // namespace

#endif

EExternalFault::EExternalFault(std::uint32_t code, std::uintptr_t address)
    : Exception(Format(L"%s (%.8x) at address %.8x", FaultName(code), code, address)), FCode(code) {}

void detail::RunGuarded(void (*function)(void*), void* context) {
    TFault fault;
    RbCallUnderHandler(function, context, &fault);
    if (fault.Code == 0)
        return;
    if (fault.Code == EXCEPTION_STACK_OVERFLOW)
        _resetstkoflw();
    throw EExternalFault(fault.Code, reinterpret_cast<std::uintptr_t>(fault.Address));
}

} // namespace rb
