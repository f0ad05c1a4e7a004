#pragma once
#include "engine/scene/Object.h"

#include <string>

/// The base of scene components of which one instance lives at a time: T derives from SingletonComponent<T>.
/// SharedInstance finds the loaded instance or creates one on an object named after T; the instance survives scene
/// loads. A second component of T destroys its object at its creation. A subclass that overrides Awake or OnDestroy
/// calls the base first.
template <class T>
class SingletonComponent : public Component {
public:
    static Ref<T> SharedInstance() {
        if (!mInstance) {
            mInstance = FindObjectOfType<T>();
            if (!mInstance) mInstance = Object::Create(std::string(T::ReflectName()))->template AddComponent<T>();
        }
        DontDestroyOnLoad(mInstance->object().Root());
        return mInstance;
    }
    static Ref<T> _instance() { return SharedInstance(); }

protected:
    /// The creation step. An accessor may already have stored this very component before its creation ran; only a
    /// different live instance makes it destroy its object.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (mInstance && mInstance.TryGet() != self) {
            Destroy(ObjectRef());
            return;
        }
        mInstance = FindObjectOfType<T>();
        if (!mInstance) mInstance = Ref<T>(self);
        DontDestroyOnLoad(object().Root());
    }
    /// The destroy step.
    void OnDestroy() override {
        if (mInstance.TryGet() == static_cast<T*>(this)) mInstance.Reset();
    }

private:
    // Only T itself derives from SingletonComponent<T>.
    SingletonComponent() = default;
    friend T;

    static inline Ref<T> mInstance;
};

/// The base of data assets of which one instance is meant to exist; it carries nothing.
template <class T>
class SingletonDataAsset {
protected:
    SingletonDataAsset() = default;
};
