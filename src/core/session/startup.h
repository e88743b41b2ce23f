#pragma once

#include "core/session/build_config.h"

struct Session;

// The first record steps of the start-up configuration: the build's two
// values and their derived flags, the print and quit flags and the first
// paragraph separator. The intro window's load step runs it, then its own
// window work and the question weights.
void configureSession(Session &s, BuildConfig config);
