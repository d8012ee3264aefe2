#pragma once

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::Core {

// An authored, read-only settings record that exists once and is loaded from the resources before the
// first scene (see SingletonDataAssetRegistry).
class SingletonDataAssetBase {
  public:
    SingletonDataAssetBase() = default;
    SingletonDataAssetBase(const SingletonDataAssetBase&) = default;
    SingletonDataAssetBase& operator=(const SingletonDataAssetBase&) = default;
    virtual ~SingletonDataAssetBase() = default;

    // Makes this asset the one its class's Instance() answers.
    virtual void Initialize() = 0;
    // Fills the fields from the authored JSON. Bad values are recorded in the reader, which then refuses
    // the whole asset: authored data is checked like any other file from disk.
    virtual void Read(engine::JsonObjectReader& reader) = 0;
};

// A data asset of class T. T names its resource with `static constexpr const char* FILENAME`, the file
// name (without extension) it is stored under in the data assets.
template <typename T>
class SingletonDataAsset : public SingletonDataAssetBase {
  public:
    static T* Instance() { return instance; }

    void Initialize() override {
        instance = static_cast<T*>(this);
        registered = this;
    }

    // An asset that goes away stops being the instance, so Instance() never dangles.
    ~SingletonDataAsset() override {
        if (registered == this) {
            instance = nullptr;
            registered = nullptr;
        }
    }

  private:
    static inline T* instance = nullptr;
    // Compared by base address: the derived part is already gone when this destructor runs.
    static inline const SingletonDataAsset* registered = nullptr;
};

}  // namespace BrannicTools::Core
