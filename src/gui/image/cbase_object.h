// Root of the kit's objects: an intrusive reference count (born at one), a class-name test,
// copies, and a message hook that timers and views use to notify each other.
#pragma once

#include <cstdint>
#include <cstring>

enum CMessageResult { kMessageUnknown = 0, kMessageNotified };

class CBaseObject {
public:
    CBaseObject() = default;
    virtual ~CBaseObject() = default;
    CBaseObject(const CBaseObject&) : nbReference(1) {}
    CBaseObject& operator=(const CBaseObject&) { return *this; }

    void remember() { ++nbReference; }
    // Drops one reference; the last one deletes the object.
    void forget()
    {
        if (--nbReference == 0)
            delete this;
    }
    int32_t getNbReference() const { return nbReference; }

    virtual bool isTypeOf(const char* name) const { return std::strcmp(name, "CBaseObject") == 0; }
    virtual CBaseObject* newCopy() const { return nullptr; }
    virtual CMessageResult notify(CBaseObject* /*sender*/, const char* /*message*/) { return kMessageUnknown; }

private:
    int32_t nbReference = 1;
};

// The class-name chain and copy of a kit class, as every kit class declares them.
#define CLASS_METHODS(name, parent)                                                                  \
    bool isTypeOf(const char* className) const override                                              \
    {                                                                                                \
        return std::strcmp(className, #name) == 0 || parent::isTypeOf(className);                   \
    }                                                                                                \
    CBaseObject* newCopy() const override { return new name(*this); }

// Holds one reference for a scope, so an object survives callbacks that may release it.
template <class T>
class SharedPointerScope {
public:
    explicit SharedPointerScope(T* object) : ptr(object)
    {
        if (ptr)
            ptr->remember();
    }
    ~SharedPointerScope()
    {
        if (ptr)
            ptr->forget();
    }
    SharedPointerScope(const SharedPointerScope&) = delete;
    SharedPointerScope& operator=(const SharedPointerScope&) = delete;

private:
    T* ptr;
};
