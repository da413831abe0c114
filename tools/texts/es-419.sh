# SPDX-License-Identifier: GPL-3.0-or-later
# Spanish of Latin America, sourced by tools/make-texts: "agrega", "terminaste", "errores"; in
# class: dividendo, divisor, cociente, residuo, "¿cuántas veces cabe el 7 en el 45?".
write_lines "$out/ayuda.txt" \
    "Nueva división al azar, con la misma cantidad de cifras" \
    "Agrega una cifra más al dividendo" \
    "Agrega una cifra más al divisor" \
    "Mira las divisiones que ya terminaste" \
    "¡A resolver! Empieza a hacer la división"

write_lines "$out/mensajebienmal.txt" \
    "¡Muy bien! Hiciste la división sin errores." \
    "Terminaste. Cifras equivocadas: " \
    "Aceptar"

write_lines "$out/accesible.txt" \
    "Cuadrícula de la división" \
    "fila" \
    "columna" \
    "vacía" \
    "correcta" \
    "incorrecta" \
    "corregida"

write_lines "$out/cuaderno.txt" \
    "Repartix: cuaderno de divisiones" \
    "Cuaderno de divisiones" \
    "Divisiones terminadas:" \
    "Sin ninguna cifra incorrecta:" \
    "Cifras incorrectas en cada división, en el orden en que se hicieron" \
    "Terminada a las" \
    "es_419"
