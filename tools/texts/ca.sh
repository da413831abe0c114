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
    "D'acord" \
    "{D} entre {d} és {q} i {n, plural, =0 {no en sobra cap} one {en sobra #} other {en sobren #}}." \
    "Xifres equivocades: {n}"

write_lines "$out/accesible.txt" \
    "Quadrícula de la divisió" \
    "fila" \
    "columna" \
    "buida" \
    "correcta" \
    "equivocada" \
    "corregida" \
    "dividend" \
    "divisor" \
    "divisió anterior" \
    "divisió següent" \
    "entre" \
    "Repartix: prem Retorn o la barra d'espai per començar" \
    "quocient" \
    "residu" \
    "xifra baixada" \
    "producte" \
    "resta" \
    "falta" \
    "solució" \
    "{n} xifra del quocient" \
    "primera, segona, tercera, quarta, cinquena, sisena, setena, vuitena" \
    "per escriure" \
    "per corregir" \
    "per" \
    "menys" \
    "és" \
    "divisió {i} de {t}: {D} entre {d}, {n, plural, =0 {sense xifres equivocades} one {# xifra equivocada} other {# xifres equivocades}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: quadern de divisions" \
    "Quadern de divisions" \
    "Divisions acabades:" \
    "Sense cap xifra equivocada:" \
    "Xifres equivocades a cada divisió, en l'ordre en què s'han fet" \
    "Acabada a les" \
    "ca_ES" \
    "Divisions de cada setmana; en negre, les que no van tenir cap xifra equivocada" \
    "Setmana del" \
    "Sense errors" \
    "{n} %" \
    "Encara no hi ha divisions anteriors al registre."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Notes que expliquen una xifra equivocada. Format: clau=text" \
    "# Nombres: {d} divisor, {P} el que es divideix en aquest pas, {q} xifra del quocient," \
    "# {qd} = q x d, {r} residu, {R} residu amb els zeros del davant, {w} xifra escrita," \
    "# {wd} = w x d, {wr} = P - w x d, {e} xifra de la casella, {b} xifra que es baixa, {n} quantes." \
    "# Mètode de dividir que s'ensenya primer a l'escola: abreviado (les restes es fan de cap), restas (les restes s'escriuen), english (el divisor a l'esquerra i el quocient damunt del dividend, com a les escoles de parla anglesa) o casita (el divisor i el quocient com a english, i només els residus a sota, com a les escoles de Mèxic)." \
    "metodo=abreviado" \
    "# metodo.<país>: el mètode de les escoles d'un país que n'ensenya un altre (metodo.MX=casita), amb el país en majúscules com l'anomena l'idioma de l'escriptori (es_MX)." \
    "# Quocient: pregunta, raó (ens passem, ens quedem curts, zero), pista de l'ajuda, pas resolt." \
    "cociente.pregunta=Quantes vegades cap {d} en {P}?" \
    "cociente.grande={w} x {d} = {wd}, que és més que {P}: ens passem." \
    "cociente.pequeno={w} x {d} = {wd}; de {wd} a {P} van {wr}, i en {wr} el {d} {n, plural, one {encara hi cap una vegada} other {hi cap més vegades}}." \
    "cociente.cero={P} és més petit que {d}: {d} no hi cap cap vegada." \
    "cociente.pista=Busca el nombre més gran que, multiplicat per {d}, no passi de {P}." \
    "cociente.paso={q} x {d} = {qd}, de {qd} a {P} van {r}: és un {q}." \
    "cociente.cero.paso={d} no cap en {P}: posem 0 al quocient i baixem la xifra següent." \
    "cociente.cero.ultimo={d} no cap en {P}: al quocient hi va un 0." \
    "# Residu: pregunta, pregunta d'un zero del davant, raó, pas resolt." \
    "resta.pregunta=Quant va de {q} x {d} a {P}?" \
    "resta.cero.pregunta=Quant va de {qd} a {P}? El que queda omple totes les seves caselles: els zeros del davant també s'escriuen." \
    "resta.razon={q} x {d} = {qd}. El que queda és el que va de {qd} a {P}." \
    "resta.paso=De {qd} a {P} van {r}: aquí hi va un {e}." \
    "resta.cero.paso=De {qd} a {P} van {r}; davant del {r}, en aquesta casella, hi va un {e}." \
    "restas.pregunta=Quant fa {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=compensacion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta=A {ta} no se li pot treure {ba}: {tc} - {ba} = {x}, i me n'emporto 1." \
    "resta.compensacion.llevada=Me n'emportava 1: {b} i 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Falta la que me n'emportava: {b} i 1, {ba}. {paso}" \
    "resta.descomposicion.presta=A {ta} no se li pot treure {ba}: demanem 1 a la xifra de l'esquerra, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=El {t} ha deixat 1 i ara és {ta}. {paso}" \
    "resta.descomposicion.olvido=Falta el préstec: el {t} ha deixat 1 i ara és {ta}. {paso}" \
    "# Restes escrites: la resta de cada pas; el producte: pregunta, raó per parts des de les unitats ({c} xifra del divisor, {p} = q x c, {l} el que me'n porto, {s} = p + l; una part després de la primera comença per «; »), pas resolt." \
    "producto.pregunta=Quant fa {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, i {l} que me n'emportava, {s}" \
    "producto.llevo=, me n'emporto {l}" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: el {qd} s'escriu sota el {P}, unitats sota unitats." \
    "producto.paso={q} x {d} = {qd}: aquí hi va un {e}." \
    "# Xifra que es baixa." \
    "baja.pregunta=Baixa la xifra següent del dividend." \
    "baja.razon=Baixem la xifra del dividend que és a dalt, a la mateixa columna." \
    "baja.paso=Baixem la xifra {b}: aquí hi va un {b}." \
    "# Casella on no va cap xifra." \
    "nada.sigue=Aquí no hi va cap xifra: la divisió continua a la casella marcada." \
    "nada.fin=Aquí no hi va cap xifra: la divisió ja està acabada." \
    "# Caselles buides quan totes les files ja tenen la seva última xifra." \
    "faltan={n, plural, one {Falta una xifra per escriure: està marcada.} other {Falten # xifres per escriure: estan marcades.}}" \
    "faltan.ceros=Els zeros del davant també s'escriuen." \
    "# Botó d'ajuda (tecla F1 o ?): text del botó, el seu consell i l'ajuda amb la divisió acabada; F3 repeteix l'última nota i no compta." \
    "ayuda.fin=La divisió ja està acabada." \
    "ayuda.boton=?" \
    "ayuda.consejo=Què faig ara? (F1)" \
    "ayuda.repetir=F3: tornar a sentir l'última nota, sense que compti com a ajuda" \
    "ayuda.sinnota=Encara no hi ha cap nota." \
    "ayuda.lista=La divisió següent de la llista del mestre (ejercicios/lista.txt)" \
    "# Tipus d'error, per al quadern: «2 en restar, 1 quocient massa gran»." \
    "tipo.grande={n, plural, one {# quocient massa gran} other {# quocients massa grans}}" \
    "tipo.pequeno={n, plural, one {# quocient massa petit} other {# quocients massa petits}}" \
    "tipo.cero={n, plural, one {# zero oblidat al quocient} other {# zeros oblidats al quocient}}" \
    "tipo.resta=en restar" \
    "tipo.baja=en baixar una xifra" \
    "tipo.nada=on no va cap xifra" \
    "tipo.producto=en multiplicar" \
    "cuaderno.ayuda=ajuda demanada {n, plural, one {# vegada} other {# vegades}}" \
    "cuaderno.pasos={n, plural, one {# pas resolt vist} other {# passos resolts vistos}}" \
    "cuaderno.totales=Errors de la sessió per tipus:" \
    "cuaderno.sinfallos=cap error" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Mètode:" \
    "cuaderno.metodo.abreviado=divisió abreujada, amb les restes fetes de cap" \
    "cuaderno.metodo.restas=divisió amb les restes escrites" \
    "# Quadern: divisió deixada; avisos de la sortida i dels problemes rebutjats: {m} motiu, {D} dividend, {d} divisor, {n} quantes, {l} línia." \
    "cuaderno.dejadas=Deixades sense acabar:" \
    "cuaderno.dejada=Deixada a les" \
    "aviso.dejar=Deixes aquesta divisió? Prem un altre cop per deixar-la; escriu una xifra per continuar" \
    "aviso.dejada=Deixada sense acabar; en gris, les xifres que faltaven" \
    "aviso.dejada.tablero=Divisió deixada: així s'acaba" \
    "aviso.cambiada={m}; comença {D} : {d}" \
    "aviso.lista=Llista del mestre (ejercicios/lista.txt): {n, plural, one {se salta la línia {l}} other {se salten # línies; la primera, la {l}}}. {m}" \
    "aviso.lista.ninguna=Cap línia de la llista no pot començar: les divisions noves són a l'atzar." \
    "aviso.no_son_dos_numeros=No són un dividend i un divisor" \
    "aviso.mas_de_8_cifras=Un nombre té més de 8 xifres" \
    "aviso.dividendo_pequeno=El dividend ha de ser 2 o més" \
    "aviso.divisor_pequeno=El divisor ha de ser 2 o més" \
    "aviso.divisor_no_menor=El divisor ha de ser més petit que el dividend" \
    "aviso.puntos=Els punts no són al seu lloc: van cada tres xifres (12.345)" \
    "aviso.demasiadas_filas=Amb les restes escrites, aquesta divisió no cap a la pissarra" \
    "titulo.version=VERSIÓ 2.0" \
    "titulo.programa=Programa per practicar la divisió" \
    "titulo.gratuito=Programari gratuït" \
    "titulo.resolucion=Resolució mínima 800x600" \
    "titulo.equipo=Fet per l'equip de Repartix" \
    "titulo.alumnos=Repartix: tria el teu nom amb el tabulador o les fletxes, i prem Retorn" \
    "# Mètode english (el de les escoles de parla anglesa: el divisor a l'esquerra, el quocient damunt del dividend): notes amb les seves paraules; el nom del mètode al quadern." \
    "english.cociente.paso={q} x {d} = {qd} i {P} - {qd} = {r}: és un {q}." \
    "english.restas.pregunta=Resta: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Resta: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: aquí va un {e}." \
    "english.producto.pregunta=Quant és {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: aquí va un {e}." \
    "english.baja.razon=Baixem la xifra següent del dividend, el que és sota la ratlla, a la mateixa columna." \
    "english.baja.paso=Baixa el {b}: aquí va un {b}." \
    "english.aviso.demasiadas_filas=Escrita com a les escoles angleses, aquesta divisió no cap a la pissarra" \
    "cuaderno.metodo.english=divisió llarga com a les escoles angleses, el quocient damunt del dividend" \
    "# Mètode casita (el de les escoles de Mèxic: el divisor a l'esquerra, el quocient damunt del dividend i només els residus a sota): notes amb les seves paraules; el nom del mètode al quadern." \
    "casita.cociente.paso={q} x {d} = {qd}, de {qd} a {P} van {r}: és un {q}, damunt de la caseta, a la columna de l'última xifra de {P}." \
    "casita.cociente.cero.paso={d} no cap en {P}: posem 0 damunt de la caseta, sobre la xifra que acabem de baixar, i baixem la següent." \
    "casita.baja.razon=Baixem la xifra següent del dividend, el que és dins de la caseta, a la mateixa columna." \
    "cuaderno.metodo.casita=divisió amb caseta com a Mèxic, el quocient damunt del dividend i només els residus a sota" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Per practicar: un zero dins del quocient" \
    "practica.estimar=Per practicar: un divisor que enganya en calcular cada xifra" \
    "practica.restar=Per practicar: restes en què cal portar-ne" \
    "practica.bajar=Per practicar: baixar una xifra i que encara no hi càpiga" \
    "practica.primera_cifra=Per practicar: on va la primera xifra del quocient" \
    "practica.tablas=Per practicar: les taules del 6 al 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: informe de la classe" \
    "informe.titulo=Informe de la classe" \
    "informe.periodo=Període: del {a} al {b}" \
    "informe.alumno=Alumne" \
    "informe.terminadas=Acabades" \
    "informe.dejadas=Deixades" \
    "informe.sinfallos=Sense errors" \
    "informe.tendencia=Tendència" \
    "informe.mejor=millor" \
    "informe.igual=igual" \
    "informe.peor=pitjor" \
    "informe.pocas=poques" \
    "informe.tipos=Xifres equivocades per tipus: el nombre a cada casella, més fosca com més n'hi ha" \
    "informe.regla=Tendència: les dues últimes setmanes davant de les dues anteriors (15 punts o més; poques: menys de 3 divisions). Ajuda: 3 de les 5 últimes divisions deixades o amb errors." \
    "informe.ayuda=Necessiten ajuda ara" \
    "informe.ayuda.tipo={p}: l'atura {k}" \
    "informe.ayuda.deja={p}: deixa les divisions sense acabar" \
    "informe.nadie=Ningú, de moment." \
    "informe.frecuentes=Els errors més freqüents de la classe" \
    "informe.semanas=Divisions cada setmana (ratllat: deixades)" \
    "informe.porcentaje=Divisions sense errors cada setmana, en %" \
    "informe.tiposemana=Xifres equivocades per tipus, cada setmana" \
    "informe.metodos=Mètode:" \
    "informe.ultimas=Últimes divisions" \
    "informe.dejada=deixada" \
    "informe.bien=sense errors" \
    "informe.mal={n, plural, one {# xifra equivocada} other {# xifres equivocades}}" \
    "informe.total=Acabades: {t}. Deixades: {l}. Sense errors: {s}." \
    "informe.k.grande=Quocient massa gran" \
    "informe.k.pequeno=Quocient massa petit" \
    "informe.k.cero=Zero oblidat" \
    "informe.k.resta=En restar" \
    "informe.k.baja=En baixar" \
    "informe.k.nada=Sense xifra" \
    "informe.k.producto=En multiplicar"
