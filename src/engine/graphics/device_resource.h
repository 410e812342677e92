#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace ember {

/// Data that a render device copies to the GPU when it first draws it, and drops once the original is gone.
class DeviceResource {
public:
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    /// Never given to another resource of this process.
    std::uint64_t Id() const { return *id_; }
    /// Expires with the resource.
    std::weak_ptr<const void> Lifetime() const { return id_; }

protected:
    DeviceResource() : id_(std::make_shared<const std::uint64_t>(++lastId_)) {}
    ~DeviceResource() = default;

private:
    static inline std::atomic<std::uint64_t> lastId_ = 0;
    std::shared_ptr<const std::uint64_t> id_;
};

}  // namespace ember
