#pragma once

#include <memory>
#include <string>

namespace Engine {

class Object;

// The shared identity of one object: references hold it and read null once the object is gone.
struct ObjectHandle {
    Object* object = nullptr;
};

// Base of scene objects and components. Copying an object (as Instantiate does) gives the copy a
// new identity, or the identity reserved for it by the clone in progress.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

protected:
    // Takes over the identity of an object this one replaces, so references to it reach this one.
    void AdoptIdentity(Object& replaced);

private:
    std::string name_;
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace Engine
