#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace rb {

class TObject;

template <typename Signature>
struct TMethod;

/// A method and the object to call it on: the type of every event.
/// Unlike std::function it never allocates and can be compared, so a handler can be found again and removed.
/// It does not own the object. Being two plain pointers, it may cross a module boundary.
template <typename Result, typename... Args>
struct TMethod<Result(Args...)> {
    using TCode = Result (*)(void* data, Args...);

    TCode Code = nullptr;
    void* Data = nullptr;

    constexpr TMethod() = default;
    constexpr TMethod(std::nullptr_t) {}
    constexpr TMethod(TCode code, void* data) : Code(code), Data(data) {}

    /// Refers to a function object, typically a named lambda, which must outlive every call.
    template <typename Callable>
    static TMethod Of(Callable& callable) {
        return {[](void* data, Args... args) -> Result {
                    return (*static_cast<Callable*>(data))(std::forward<Args>(args)...);
                },
                const_cast<std::remove_const_t<Callable>*>(&callable)};
    }

    /// Calls the method. An empty one does nothing and answers a zero result, so raising an event needs no test.
    Result operator()(Args... args) const { return Code ? Code(Data, std::forward<Args>(args)...) : Result(); }

    constexpr explicit operator bool() const { return Code != nullptr; }
    friend constexpr bool operator==(const TMethod&, const TMethod&) = default;
};

using TNotifyEvent = TMethod<void(TObject* sender)>;

namespace detail {

template <auto Member, typename Class, typename Result, typename... Args>
struct TMemberThunk {
    using TClass = Class;
    using TBound = TMethod<Result(Args...)>;
    static Result Call(void* data, Args... args) {
        return (static_cast<Class*>(data)->*Member)(std::forward<Args>(args)...);
    }
};

template <auto Member, typename Class, typename Result, typename... Args>
TMemberThunk<Member, Class, Result, Args...> ThunkOf(Result (Class::*)(Args...));
template <auto Member, typename Class, typename Result, typename... Args>
TMemberThunk<Member, const Class, Result, Args...> ThunkOf(Result (Class::*)(Args...) const);

template <auto Function, typename Result, typename... Args>
constexpr TMethod<Result(Args...)> BindFunction(Result (*)(Args...)) {
    return {[](void*, Args... args) -> Result { return Function(std::forward<Args>(args)...); }, nullptr};
}

} // namespace detail

/// Binds a member function to an object: `button.OnClick = Bind<&TEditor::ButtonClick>(this);`
template <auto Member, typename Class>
auto Bind(Class* object) {
    using TThunk = decltype(detail::ThunkOf<Member>(Member));
    typename TThunk::TClass* declaring = object;
    return typename TThunk::TBound(&TThunk::Call, const_cast<std::remove_const_t<typename TThunk::TClass>*>(declaring));
}

/// Binds a free function: `OnMetricsChanged = Bind<&RebuildCursors>();`
template <auto Function>
constexpr auto Bind() {
    return detail::BindFunction<Function>(Function);
}

} // namespace rb
