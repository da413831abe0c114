# SPDX-License-Identifier: GPL-3.0-or-later
# Portuguese of Portugal, sourced by tools/make-texts: "tu", "algarismos"; in class: dividendo,
# divisor, quociente, resto, "quantas vezes cabe o 7 no 45?".
write_lines "$out/ayuda.txt" \
    "Nova divisão ao acaso, com o mesmo número de algarismos" \
    "Junta mais um algarismo ao dividendo" \
    "Junta mais um algarismo ao divisor" \
    "Vê as divisões que já terminaste" \
    "Mãos à obra! Começa a fazer a divisão"

write_lines "$out/mensajebienmal.txt" \
    "Muito bem! Fizeste a divisão sem erros." \
    "Terminaste. Algarismos errados: " \
    "OK"

write_lines "$out/accesible.txt" \
    "Quadrícula da divisão" \
    "linha" \
    "coluna" \
    "vazia" \
    "certo" \
    "errado" \
    "corrigido"

write_lines "$out/cuaderno.txt" \
    "Repartix: caderno de divisões" \
    "Caderno de divisões" \
    "Divisões terminadas:" \
    "Sem nenhum algarismo errado:" \
    "Algarismos errados em cada divisão, pela ordem em que foram feitas" \
    "Terminada às" \
    "pt_PT"
