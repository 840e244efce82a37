#pragma once

#include "runtime/Exceptions.h"
#include "runtime/Scope.h"
#include "runtime/Text.h"
#include "windowing/Application.h"

#include <deque>
#include <gtest/gtest.h>

namespace rb {

/// Acts from inside a modal loop or a tracking menu: each time the queue has run empty, the next step runs.
/// A step may start another such loop, which then runs the steps after it.
class TIdleScript {
public:
    explicit TIdleScript(std::initializer_list<std::function<void()>> steps) : FSteps(steps) {}
    ~TIdleScript() { EXPECT_EQ(FSteps.size(), 0u) << "steps of the script did not run"; }

private:
    void RunNext(TObject*, bool& done) {
        if (FSteps.empty())
            return;
        const std::function<void()> step = std::move(FSteps.front());
        FSteps.pop_front();
        done = false;
        step();
    }

    std::deque<std::function<void()>> FSteps;
    TScopedValue<decltype(TApplication::OnIdle)> FHook{Application().OnIdle, Bind<&TIdleScript::RunNext>(this)};
};

/// While it lives, an exception in a handler fails the test, instead of waiting in a message box for the time-out.
class TFailOnUiException {
    static void Fail(std::exception_ptr exception) { ADD_FAILURE() << ToUtf8(ExceptionMessage(exception)); }

    TScopedValue<decltype(TApplication::OnException)> FHook{Application().OnException, Bind<&Fail>()};
};

} // namespace rb
