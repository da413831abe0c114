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
    "OK" \
    "{D} divided by {d} is {q}, remainder {n}." \
    "Wrong digits: {n}"

write_lines "$out/accesible.txt" \
    "Division grid" \
    "row" \
    "column" \
    "empty" \
    "right" \
    "wrong" \
    "corrected" \
    "dividend" \
    "divisor" \
    "previous division" \
    "next division" \
    "divided by" \
    "Repartix: press Enter or the space bar to start" \
    "quotient" \
    "remainder" \
    "digit brought down" \
    "product" \
    "subtraction" \
    "missing" \
    "solution" \
    "{n} digit of the quotient" \
    "first, second, third, fourth, fifth, sixth, seventh, eighth" \
    "to write" \
    "to correct" \
    "times" \
    "minus" \
    "is" \
    "division {i} of {t}: {D} divided by {d}, {n, plural, =0 {no wrong digits} one {# wrong digit} other {# wrong digits}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: long division notebook" \
    "Long division notebook" \
    "Divisions finished:" \
    "With no wrong digit:" \
    "Wrong digits in each division, in the order they were done" \
    "Finished at" \
    "en_GB" \
    "Divisions each week; in black, those with no wrong digit" \
    "Week of" \
    "No wrong digit" \
    "{n}%" \
    "No earlier divisions in the record yet."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Notes that explain a wrong digit. Format: key=text" \
    "# Numbers: {d} divisor, {P} what is divided at that step, {q} quotient digit," \
    "# {qd} = q x d, {r} remainder, {R} remainder with its leading zeros, {w} digit written," \
    "# {wd} = w x d, {wr} = P - w x d, {e} the square's digit, {b} digit brought down, {n} how many." \
    "# The division method schools teach first: abreviado (the subtractions done in the head), restas (every subtraction written down), english (the divisor left of the bracket, the quotient above the dividend) or casita (placed as english, with only the remainders written under the dividend, as Mexico's schools write it)." \
    "metodo=english" \
    "# metodo.<country>: the method of the schools of a country that teaches another one (metodo.MX=casita), the country in capitals as the desktop's language names it (es_MX)." \
    "# Quotient: question, reason (too big, too small, zero), help hint, worked step." \
    "cociente.pregunta=How many times does {d} go into {P}?" \
    "cociente.grande={w} × {d} = {wd}, which is more than {P}: too big." \
    "cociente.pequeno={w} × {d} = {wd} and {P} − {wd} = {wr}: {d} still goes into {wr} {n, plural, one {once} other {more than once}}." \
    "cociente.cero={P} is smaller than {d}: {d} does not go into it at all." \
    "cociente.pista=Find the biggest number that, times {d}, is not more than {P}." \
    "cociente.paso={q} × {d} = {qd} and {P} − {qd} = {r}: it is {q}." \
    "cociente.cero.paso={d} does not go into {P}: write 0 in the quotient and bring down the next digit." \
    "cociente.cero.ultimo={d} does not go into {P}: write 0 in the quotient." \
    "# Remainder: question, question for a leading zero, reason, worked step." \
    "resta.pregunta=How much do you add to {q} × {d} to make {P}?" \
    "resta.cero.pregunta=How much do you add to {qd} to make {P}? What is left fills all its squares: leading zeros are written too." \
    "resta.razon={q} × {d} = {qd}. What is left is {P} take away {qd}." \
    "resta.paso={P} − {qd} = {r}: {e} goes here." \
    "resta.cero.paso={P} − {qd} = {r}, so a {e} goes in this square, in front of the {r}." \
    "restas.pregunta=What is {P} − {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=descomposicion" \
    "resta.columna={tc} − {ba} = {x}." \
    "resta.compensacion.presta={ta} − {ba} will not go: add 10 to the top, {tc} − {ba} = {x}, and pay back 1 under the next column." \
    "resta.compensacion.llevada=1 was paid back under this column: {b} and 1 make {ba}. {paso}" \
    "resta.compensacion.olvido=The 1 paid back was forgotten: {b} and 1 make {ba}. {paso}" \
    "resta.descomposicion.presta={ta} − {ba} will not go: exchange 1 ten from the digit on the left, {tc} − {ba} = {x}." \
    "resta.descomposicion.llevada=The {t} gave 1 away in the exchange and is now {ta}. {paso}" \
    "resta.descomposicion.olvido=The borrow was forgotten: the {t} gave 1 away and is now {ta}. {paso}" \
    "# Written subtractions: each step's subtraction; the product: question, reason in parts from the units ({c} a digit of the divisor, {p} = q x c, {l} the carry, {s} = p + l; a part after the first starts with “; ”), worked step." \
    "producto.pregunta=What is {q} × {d}?" \
    "producto.parte={q} × {c} = {p}" \
    "producto.sigue=; {q} × {c} = {p}" \
    "producto.sigue.lleva=; {q} × {c} = {p}, plus the {l} carried makes {s}" \
    "producto.llevo=, carry {l}" \
    "producto.razon={partes}: {q} × {d} = {qd}." \
    "producto.razon.cifra={q} × {d} = {qd}: write {qd} under {P}, units under units." \
    "producto.paso={q} × {d} = {qd}: {e} goes here." \
    "# Digit brought down." \
    "baja.pregunta=Bring down the next digit of the dividend." \
    "baja.razon=We bring down the digit of the dividend at the top, in the same column." \
    "baja.paso=We bring down the {b}: {b} goes here." \
    "# Square where no digit goes." \
    "nada.sigue=No digit goes here: the division goes on in the marked square." \
    "nada.fin=No digit goes here: the division is already complete." \
    "# Empty squares once every row has its last digit." \
    "faltan={n, plural, one {One digit still to write: it is marked.} other {# digits still to write: they are marked.}}" \
    "faltan.ceros=Leading zeros are written too." \
    "# Help button (F1 key or ?): the button's text, its tooltip, and the help once the division is complete; F3 says the last note again and is not counted." \
    "ayuda.fin=The division is already complete." \
    "ayuda.boton=?" \
    "ayuda.consejo=What do I do now? (F1)" \
    "ayuda.repetir=F3: hear the last note again, not counted as help" \
    "ayuda.sinnota=No note yet." \
    "ayuda.lista=The next division of the teacher's list (ejercicios/lista.txt)" \
    "# Kinds of mistake, for the notebook: “2 when subtracting, 1 quotient too big”." \
    "tipo.grande={n, plural, one {# quotient too big} other {# quotients too big}}" \
    "tipo.pequeno={n, plural, one {# quotient too small} other {# quotients too small}}" \
    "tipo.cero={n, plural, one {# zero left out of the quotient} other {# zeros left out of the quotient}}" \
    "tipo.resta=when subtracting" \
    "tipo.baja=when bringing a digit down" \
    "tipo.nada=where no digit goes" \
    "tipo.producto=when multiplying" \
    "cuaderno.ayuda=help asked for {n, plural, one {once} other {# times}}" \
    "cuaderno.pasos={n, plural, one {# worked step seen} other {# worked steps seen}}" \
    "cuaderno.totales=Mistakes this session by kind:" \
    "cuaderno.sinfallos=no mistakes" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Method:" \
    "cuaderno.metodo.abreviado=short division, the subtractions done in the head" \
    "cuaderno.metodo.restas=long division, the subtractions written" \
    "# Notebook: a division left; the notes of the way out and of refused problems: {m} why, {D} dividend, {d} divisor, {n} how many, {l} line." \
    "cuaderno.dejadas=Left unfinished:" \
    "cuaderno.dejada=Left at" \
    "aviso.dejar=Leave this division? Press again to leave it; write a digit to go on" \
    "aviso.dejada=Left unfinished; in grey, the digits that were missing" \
    "aviso.dejada.tablero=Division left: this is how it ends" \
    "aviso.cambiada={m}; starting {D} : {d}" \
    "aviso.lista=The teacher's list (ejercicios/lista.txt): {n, plural, one {line {l} skipped} other {# lines skipped; the first, line {l}}}. {m}" \
    "aviso.lista.ninguna=No line of the list can start: new divisions are random." \
    "aviso.no_son_dos_numeros=These are not a dividend and a divisor" \
    "aviso.mas_de_8_cifras=A number has more than 8 digits" \
    "aviso.dividendo_pequeno=The dividend must be 2 or more" \
    "aviso.divisor_pequeno=The divisor must be 2 or more" \
    "aviso.divisor_no_menor=The divisor must be less than the dividend" \
    "aviso.puntos=The dots are in the wrong place: they go every three digits (12.345)" \
    "aviso.demasiadas_filas=With written subtractions, this division does not fit on the board" \
    "titulo.version=VERSION 2.0" \
    "titulo.programa=A program to practise long division" \
    "titulo.gratuito=Free software" \
    "titulo.resolucion=Minimum resolution 800x600" \
    "titulo.equipo=Made by the Repartix team" \
    "titulo.alumnos=Repartix: choose your name with Tab or the arrow keys, and press Enter" \
    "# Method english (as English-speaking schools write it: the divisor left of the bracket, the quotient above the dividend): notes in its words; its name in the notebook." \
    "english.cociente.paso={q} × {d} = {qd} and {P} − {qd} = {r}: it is {q}." \
    "english.restas.pregunta=Subtract: {P} − {qd}" \
    "english.resta.razon={q} × {d} = {qd}. Subtract: {P} − {qd}." \
    "english.resta.paso={P} − {qd} = {r}: {e} goes here." \
    "english.producto.pregunta=What is {q} × {d}?" \
    "english.producto.paso={q} × {d} = {qd}: {e} goes here." \
    "english.baja.razon=The next digit of the dividend, under the bar, comes down into the same column." \
    "english.baja.paso=Bring down the {b}: {b} goes here." \
    "english.aviso.demasiadas_filas=With the quotient above the dividend, this division does not fit on the board" \
    "cuaderno.metodo.english=long division as English-speaking schools write it, the quotient above the dividend" \
    "# Method casita (as Mexico's schools write it: the divisor left of the bracket, the quotient above the dividend, only the remainders under it): notes in its words; its name in the notebook." \
    "casita.cociente.paso={q} × {d} = {qd} and {P} − {qd} = {r}: it is {q}, above the bracket, in the column of the last digit of {P}." \
    "casita.cociente.cero.paso={d} does not go into {P}: write 0 above the bracket, over the digit just brought down, and bring down the next one." \
    "casita.baja.razon=The next digit of the dividend, inside the bracket, comes down into the same column." \
    "cuaderno.metodo.casita=the casita, as Mexico's schools write it: the quotient above the dividend, only the remainders written" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=To practise: a zero inside the quotient" \
    "practica.estimar=To practise: a divisor that makes each digit hard to guess" \
    "practica.restar=To practise: subtractions that need borrowing" \
    "practica.bajar=To practise: bringing down a digit when it still does not go" \
    "practica.primera_cifra=To practise: where the first digit of the quotient goes" \
    "practica.tablas=To practise: the 6 to 9 times tables"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: class report" \
    "informe.titulo=Class report" \
    "informe.periodo=Period: {a} to {b}" \
    "informe.alumno=Pupil" \
    "informe.terminadas=Finished" \
    "informe.dejadas=Left" \
    "informe.sinfallos=No mistakes" \
    "informe.tendencia=Trend" \
    "informe.mejor=better" \
    "informe.igual=the same" \
    "informe.peor=worse" \
    "informe.pocas=too few" \
    "informe.tipos=Wrong digits by kind: the number in each box, darker the more there are" \
    "informe.regla=Trend: the last two weeks against the two before (15 points or more; too few: under 3 divisions). Help: 3 of the last 5 divisions left or with mistakes." \
    "informe.ayuda=Who needs help now" \
    "informe.ayuda.tipo={p}: stopped by {k}" \
    "informe.ayuda.deja={p}: leaves divisions unfinished" \
    "informe.nadie=Nobody, for now." \
    "informe.frecuentes=The class's most frequent mistakes" \
    "informe.semanas=Divisions each week (hatched: left)" \
    "informe.porcentaje=Divisions with no mistakes each week, in %" \
    "informe.tiposemana=Wrong digits by kind, each week" \
    "informe.metodos=Method:" \
    "informe.ultimas=Last divisions" \
    "informe.dejada=left" \
    "informe.bien=no mistakes" \
    "informe.mal={n, plural, one {# wrong digit} other {# wrong digits}}" \
    "informe.total=Finished: {t}. Left: {l}. No mistakes: {s}." \
    "informe.k.grande=Quotient too big" \
    "informe.k.pequeno=Quotient too small" \
    "informe.k.cero=Zero left out" \
    "informe.k.resta=Subtracting" \
    "informe.k.baja=Bringing down" \
    "informe.k.nada=No digit goes" \
    "informe.k.producto=Multiplying"
