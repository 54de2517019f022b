# The layers of the program, lowest first. A folder includes and links only the layers below its
# own; read by the build (CMakeLists.txt) and by the layer check (verifie_couches.cmake).
#
#   plateforme  our layer in place of the platform (surfaces, dialogs, printers, record files)
#   astronomie  the shared block, the astronomy procedures, the leap-second editor
#   commun      the document kit: what two or more documents use
#   documents   the almanac, tables, worksheets and exercises (VELTARIS_DOCUMENTS)
#   principal   the main window, its menus and window registry, start-up, help
set(VELTARIS_DOCUMENTS annuelle etoiles navigation permanente saisie canevas droites
    meridienne_polaire orthodromie)
set(VELTARIS_COUCHES plateforme astronomie commun ${VELTARIS_DOCUMENTS} principal)
set(VELTARIS_RANG_plateforme 1)
set(VELTARIS_RANG_astronomie 2)
set(VELTARIS_RANG_commun 3)
foreach(document ${VELTARIS_DOCUMENTS})
  set(VELTARIS_RANG_${document} 4)
endforeach()
set(VELTARIS_RANG_principal 5)

# Among the documents, a folder uses another only when it says so here, and only one listed
# before it in VELTARIS_DOCUMENTS (so that the dependencies run one way):
#   set(VELTARIS_UTILISE_navigation annuelle)
# A folder links and includes the ones it names, not theirs in turn: name each one used.
set(VELTARIS_UTILISE_saisie etoiles)  # the star dialog's lists: index files and star table
set(VELTARIS_UTILISE_droites saisie etoiles canevas)  # canevas: the plot of the line of position
set(VELTARIS_UTILISE_meridienne_polaire etoiles saisie droites)
set(VELTARIS_UTILISE_orthodromie saisie droites)

# The platform's computations (no Qt): the other files of plateforme/ are its Qt part.
set(VELTARIS_PLATEFORME_CALCULS runtime horloge enregistrements dossiers_utilisateur formats_papier fichier_image
    typographie)

foreach(document ${VELTARIS_DOCUMENTS})
  foreach(utilise ${VELTARIS_UTILISE_${document}})
    list(FIND VELTARIS_DOCUMENTS ${utilise} rang_utilise)
    list(FIND VELTARIS_DOCUMENTS ${document} rang_document)
    if(rang_utilise LESS 0 OR NOT rang_utilise LESS rang_document)
      message(FATAL_ERROR "${document} ne peut utiliser ${utilise} : un document n'utilise "
                          "qu'un document cité avant lui dans VELTARIS_DOCUMENTS")
    endif()
  endforeach()
endforeach()
