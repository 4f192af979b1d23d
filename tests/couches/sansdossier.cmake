# cmake -DRACINE=<source root> -DDOSSIERS=<folder;...> -P sansdossier.cmake
# Fails when a file of these folders includes one of our headers without its folder: "x.h" is
# found beside the including file, whatever library owns it, past every include line.
foreach(dossier IN LISTS DOSSIERS)
  file(GLOB fichiers ${RACINE}/${dossier}/*.h ${RACINE}/${dossier}/*.cpp)
  foreach(fichier IN LISTS fichiers)
    file(STRINGS ${fichier} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+\"")
    foreach(ligne IN LISTS lignes)
      # The files that moc makes are included by their bare names, as Qt names them.
      if(NOT ligne MATCHES "\\.moc\"|\"moc_")
        list(APPEND fautes "${fichier}: ${ligne}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fautes)
  list(JOIN fautes "\n" texte)
  message(FATAL_ERROR "Our headers are included as \"folder/name.h\":\n${texte}")
endif()
