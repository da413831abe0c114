# SPDX-License-Identifier: GPL-3.0-or-later
# Portuguese of Brazil, sourced by tools/make-texts: "você", "algarismos"; in class: dividendo,
# divisor, quociente, resto, "quantas vezes o 7 cabe no 45?".
write_lines "$out/ayuda.txt" \
    "Nova divisão aleatória, com a mesma quantidade de algarismos" \
    "Coloque mais um algarismo no dividendo" \
    "Coloque mais um algarismo no divisor" \
    "Veja as divisões que você já terminou" \
    "Vamos lá! Comece a fazer a divisão"

write_lines "$out/mensajebienmal.txt" \
    "Muito bem! Você fez a divisão sem erros." \
    "Você terminou. Algarismos errados: " \
    "OK"

write_lines "$out/accesible.txt" \
    "Quadriculado da divisão" \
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
    "Algarismos errados em cada divisão, na ordem em que foram feitas" \
    "Terminada às" \
    "pt_BR"
