# SPDX-License-Identifier: GPL-3.0-or-later
# Italian, sourced by tools/make-texts; in class: dividendo, divisore, quoziente, resto, "il 7 nel
# 45 quante volte ci sta?".
write_lines "$out/ayuda.txt" \
    "Nuova divisione a caso, con lo stesso numero di cifre" \
    "Aggiungi una cifra al dividendo" \
    "Aggiungi una cifra al divisore" \
    "Guarda le divisioni che hai già finito" \
    "Al lavoro! Comincia a fare la divisione"

write_lines "$out/mensajebienmal.txt" \
    "Bravo! Hai fatto la divisione senza errori." \
    "Hai finito. Cifre sbagliate: " \
    "OK"

write_lines "$out/accesible.txt" \
    "Griglia della divisione" \
    "riga" \
    "colonna" \
    "vuota" \
    "giusta" \
    "sbagliata" \
    "corretta dopo un errore"

write_lines "$out/cuaderno.txt" \
    "Repartix: quaderno delle divisioni" \
    "Quaderno delle divisioni" \
    "Divisioni finite:" \
    "Senza nessuna cifra sbagliata:" \
    "Cifre sbagliate in ogni divisione, nell'ordine in cui sono state fatte" \
    "Finita alle" \
    "it_IT"
