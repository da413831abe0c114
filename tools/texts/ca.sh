# SPDX-License-Identifier: GPL-3.0-or-later
# Catalan, sourced by tools/make-texts; in class: dividend, divisor, quocient, residu, "quantes
# vegades cap el 7 en el 45?".
write_lines "$out/ayuda.txt" \
    "Nova divisió a l'atzar, amb el mateix nombre de xifres" \
    "Afegeix una xifra més al dividend" \
    "Afegeix una xifra més al divisor" \
    "Mira les divisions que ja has acabat" \
    "Som-hi! Comença a fer la divisió"

write_lines "$out/mensajebienmal.txt" \
    "Molt bé! Has fet la divisió sense cap error." \
    "Has acabat. Xifres equivocades: " \
    "D'acord"

write_lines "$out/accesible.txt" \
    "Quadrícula de la divisió" \
    "fila" \
    "columna" \
    "buida" \
    "correcta" \
    "equivocada" \
    "corregida"

write_lines "$out/cuaderno.txt" \
    "Repartix: quadern de divisions" \
    "Quadern de divisions" \
    "Divisions acabades:" \
    "Sense cap xifra equivocada:" \
    "Xifres equivocades a cada divisió, en l'ordre en què s'han fet" \
    "Acabada a les" \
    "ca_ES"
