#pragma once

#include "gui/forms/VectorForm.h"

namespace rb {

/// A vector form that may live inside another control. Windows activates only top-level windows, so there the form
/// becomes active, and comes to the front, by getting the focus.
class TChildVectorForm : public TVectorForm {
public:
    explicit TChildVectorForm(TComponent* owner);

protected:
    void HandleMessage(TMessage& message) override;

private:
    void ActivateAmongSiblings();
};

} // namespace rb
