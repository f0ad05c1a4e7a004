#pragma once
#include "base/Json.h"

#include <string>

class Object;

/// Calls the operation `function` on the first component of `object` that has it, with `arg`
/// (a bool, number or text; null for none). A failure is logged; so is a missing receiver.
/// Answers whether a receiver ran.
bool CallNamed(Object& object, const std::string& function, const JsonValue& arg);
