/*
 * Stores a device's type and layout; it starts out detached.
 */
#include "Engine/Input/InputDevice.h"

namespace Engine {

InputDevice::InputDevice(InputDeviceType type, std::string layout) : type_(type), layout_(std::move(layout)) {}

}  // namespace Engine
