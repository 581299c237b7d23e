// The program's one random source: seeded once per run, seedable in tests.
#pragma once

#include <QtGlobal>

namespace rnd {
void seed(quint32 value);
// A number in [0, 1).
double next();
// An integer in [0, n); 0 when n <= 0.
int below(int n);
} // namespace rnd
