/*
 * A single Mersenne Twister engine, seeded once from std::random_device on first use, serves every
 * draw; seed replaces its state.
 */
#include "platform/random.h"

#include <random>

namespace rnd {
namespace {
std::mt19937 &engine()
{
    static std::mt19937 e{std::random_device{}()};
    return e;
}
} // namespace

void seed(quint32 value) { engine().seed(value); }

double next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int below(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine());
}

} // namespace rnd
