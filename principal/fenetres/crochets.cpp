/*
 * A function-local static gives one shared Crochets, built on first call.
 */
#include "principal/fenetres/crochets.h"

Crochets& LesCrochets() {
  static Crochets c;
  return c;
}
