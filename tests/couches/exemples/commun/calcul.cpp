#include "commun/fenetres/kit_fenetre.h"
#include "kit.h"
