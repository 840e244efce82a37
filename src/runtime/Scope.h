#pragma once

#include <utility>

namespace rb {

/// Runs an action when its scope is left, by whatever way: `const TFinally undo([&] { EndUpdate(); });`
template <typename Action>
class [[nodiscard]] TFinally {
public:
    explicit TFinally(Action action) : FAction(std::move(action)) {}
    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;
    ~TFinally() { FAction(); }

private:
    Action FAction;
};

/// Gives a variable another value until the scope is left: `const TScopedValue painting(FPainting, true);`
template <typename Value>
class [[nodiscard]] TScopedValue {
public:
    template <typename New>
    TScopedValue(Value& variable, New&& value)
        : FVariable(variable), FSaved(std::exchange(variable, std::forward<New>(value))) {}
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { FVariable = std::move(FSaved); }

private:
    Value& FVariable;
    Value FSaved;
};

} // namespace rb
