# The layer check must find every fault of its examples (exemples/, a small tree of folders
# where navigation/ declares annuelle/), and only those.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DRACINE=${CMAKE_CURRENT_LIST_DIR}/exemples
          -DVELTARIS_UTILISE_navigation=annuelle -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/verifie_couches.cmake
  RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
set(attendues
  "couches : plateforme/runtime.h : un calcul inclut la fenêtre \"plateforme/surface.h\""
  "couches : astronomie/soleil.h : \"commun/kit.h\" est d'une couche au-dessus de astronomie"
  "couches : commun/kit.h : un calcul inclut Qt <QString>"
  "couches : commun/calcul.cpp : un calcul inclut la fenêtre \"commun/fenetres/kit_fenetre.h\""
  "couches : commun/calcul.cpp : \"kit.h\" ne part pas du dossier du projet"
  "couches : annuelle/a.h : \"etoiles/e.h\" est un document non déclaré (VELTARIS_UTILISE_annuelle)"
  "couches : etoiles/e.h : \"principal/p.h\" est d'une couche au-dessus de etoiles"
  "couches : principal/p.h : \"tests/aide.h\" est hors des couches"
  "couches : tests/aide.h : \"surface.h\" ne part pas du dossier du projet")
string(REPLACE "\n" ";" lignes "${sortie}")
list(FILTER lignes INCLUDE REGEX "^couches : ")
list(SORT lignes)
list(SORT attendues)
if(resultat EQUAL 0 OR NOT lignes STREQUAL attendues)
  list(JOIN lignes "\n" trouvees)
  message(FATAL_ERROR "code ${resultat}, fautes trouvées :\n${trouvees}")
endif()
list(LENGTH attendues n)
message("couches : les ${n} fautes des exemples sont trouvées")
