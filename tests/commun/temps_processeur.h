// Processor time of the calling thread, for the tests that bound a cost: the other tests that
// ctest runs beside it do not count, as wall time would.
#pragma once

#include <ctime>

inline double SecondesProcesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
