// GetTickCount: the system's millisecond tick counter, for busy waits that must not yield.
//
// Contract:
// - Milliseconds of a steady clock from an arbitrary origin, wrapping at 2^32: compare two
//   readings only through their difference taken modulo 2^32 (unsigned subtraction).
#pragma once

#include <cstdint>

std::uint32_t GetTickCount();
