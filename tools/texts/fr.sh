# SPDX-License-Identifier: GPL-3.0-or-later
# French, sourced by tools/make-texts; in class, the "division posée": dividende, diviseur,
# quotient, reste, "en 45, combien de fois 7 ?". A no-break space goes before ! ? : as French
# typesetting wants, so that the sign never starts a line.
write_lines "$out/ayuda.txt" \
    "Nouvelle division au hasard, avec le même nombre de chiffres" \
    "Ajoute un chiffre au dividende" \
    "Ajoute un chiffre au diviseur" \
    "Regarde les divisions que tu as déjà terminées" \
    "C'est parti ! Commence à poser la division"

write_lines "$out/mensajebienmal.txt" \
    "Bravo ! Tu as réussi la division sans erreur." \
    "C'est fini. Chiffres faux : " \
    "OK"

write_lines "$out/accesible.txt" \
    "Quadrillage de la division" \
    "ligne" \
    "colonne" \
    "vide" \
    "juste" \
    "faux" \
    "corrigé"

write_lines "$out/cuaderno.txt" \
    "Repartix : cahier de divisions" \
    "Cahier de divisions" \
    "Divisions terminées :" \
    "Sans aucun chiffre faux :" \
    "Chiffres faux dans chaque division, dans l'ordre où elles ont été faites" \
    "Terminée à" \
    "fr_FR"
