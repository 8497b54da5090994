// The seven priorities a host can give the engine thread, lowest first. How each maps onto the
// operating system's scheduling is the engine thread's concern (engine/chess_thread.h).
#pragma once

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };
