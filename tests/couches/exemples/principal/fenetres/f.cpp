#include <QWidget>
#include "commun/fenetres/kit_fenetre.h"
#include "navigation/n.cpp"
