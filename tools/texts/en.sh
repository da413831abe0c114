# SPDX-License-Identifier: GPL-3.0-or-later
# English, sourced by tools/make-texts; in class: dividend, divisor, quotient, remainder, "how
# many times does 7 go into 45?".
write_lines "$out/ayuda.txt" \
    "New random division, with the same number of digits" \
    "Add one more digit to the dividend" \
    "Add one more digit to the divisor" \
    "Look at the divisions you have finished" \
    "Off you go! Start working out the division"

write_lines "$out/mensajebienmal.txt" \
    "Well done! You did it without a mistake." \
    "Finished. Wrong digits: " \
    "OK"

write_lines "$out/accesible.txt" \
    "Division grid" \
    "row" \
    "column" \
    "empty" \
    "right" \
    "wrong" \
    "corrected"

write_lines "$out/cuaderno.txt" \
    "Repartix: long division notebook" \
    "Long division notebook" \
    "Divisions finished:" \
    "With no wrong digit:" \
    "Wrong digits in each division, in the order they were done" \
    "Finished at" \
    "en_GB"
