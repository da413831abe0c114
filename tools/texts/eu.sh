# SPDX-License-Identifier: GPL-3.0-or-later
# Basque, sourced by tools/make-texts; in class: zatikizuna, zatitzailea, zatidura, hondarra,
# "zenbat aldiz sartzen da 7 45ean?".
write_lines "$out/ayuda.txt" \
    "Zatiketa berria ausaz, zifra kopuru berarekin" \
    "Gehitu zifra bat zatikizunari" \
    "Gehitu zifra bat zatitzaileari" \
    "Begiratu amaitu dituzun zatiketak" \
    "Ekin! Hasi zatiketa egiten"

write_lines "$out/mensajebienmal.txt" \
    "Oso ondo! Zatiketa akatsik gabe egin duzu." \
    "Amaitu duzu. Zifra okerrak: " \
    "Ados"

write_lines "$out/accesible.txt" \
    "Zatiketaren laukia" \
    "errenkada" \
    "zutabea" \
    "hutsik" \
    "zuzena" \
    "okerra" \
    "zuzendua"

write_lines "$out/cuaderno.txt" \
    "Repartix: zatiketen koadernoa" \
    "Zatiketen koadernoa" \
    "Amaitutako zatiketak:" \
    "Zifra okerrik gabe:" \
    "Zifra okerrak zatiketa bakoitzean, egin ziren ordenan" \
    "Amaiera-ordua:" \
    "eu_ES"
