# SPDX-License-Identifier: GPL-3.0-or-later
# Galician, sourced by tools/make-texts; in class: dividendo, divisor, cociente, resto, "cantas
# veces cabe o 7 no 45?".
write_lines "$out/ayuda.txt" \
    "Nova división ao chou, co mesmo número de cifras" \
    "Engade unha cifra máis ao dividendo" \
    "Engade unha cifra máis ao divisor" \
    "Mira as divisións que xa remataches" \
    "Imos alá! Comeza a facer a división"

write_lines "$out/mensajebienmal.txt" \
    "Moi ben! Fixeches a división sen ningún erro." \
    "Remataches. Cifras erradas: " \
    "Aceptar"

write_lines "$out/accesible.txt" \
    "Cuadrícula da división" \
    "fila" \
    "columna" \
    "baleira" \
    "correcta" \
    "errada" \
    "corrixida"

write_lines "$out/cuaderno.txt" \
    "Repartix: caderno de divisións" \
    "Caderno de divisións" \
    "Divisións rematadas:" \
    "Sen ningunha cifra errada:" \
    "Cifras erradas en cada división, na orde en que se fixeron" \
    "Rematada ás" \
    "gl_ES"
