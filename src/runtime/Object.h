#pragma once

namespace rb {

/// Root of the classes that have an identity: they are never copied, and can be the sender of an event.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

} // namespace rb
