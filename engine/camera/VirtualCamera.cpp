/*
 * Stamps each virtual camera on enabling, a later one getting a higher number.
 */
#include "engine/camera/VirtualCamera.h"

namespace engine {
namespace {
std::uint64_t g_stamp = 0;
}

void VirtualCamera::OnEnable() {
    activationStamp_ = ++g_stamp;
}

}  // namespace engine
