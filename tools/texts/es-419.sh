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
    "Aceptar" \
    "{D} entre {d} es {q} y {n, plural, =0 {no sobra nada} one {sobra #} other {sobran #}}." \
    "Cifras equivocadas: {n}"

write_lines "$out/accesible.txt" \
    "Cuadrícula de la división" \
    "fila" \
    "columna" \
    "vacía" \
    "correcta" \
    "incorrecta" \
    "corregida" \
    "dividendo" \
    "divisor" \
    "división anterior" \
    "división siguiente" \
    "entre" \
    "Repartix: presiona Enter o la barra espaciadora para empezar" \
    "cociente" \
    "residuo" \
    "cifra bajada" \
    "producto" \
    "resta" \
    "falta" \
    "solución" \
    "{n} cifra del cociente" \
    "primera, segunda, tercera, cuarta, quinta, sexta, séptima, octava" \
    "por escribir" \
    "por corregir" \
    "por" \
    "menos" \
    "es" \
    "división {i} de {t}: {D} entre {d}, {n, plural, =0 {sin cifras equivocadas} one {# cifra equivocada} other {# cifras equivocadas}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: cuaderno de divisiones" \
    "Cuaderno de divisiones" \
    "Divisiones terminadas:" \
    "Sin ninguna cifra incorrecta:" \
    "Cifras incorrectas en cada división, en el orden en que se hicieron" \
    "Terminada a las" \
    "es_419" \
    "Divisiones de cada semana; en negro, las que no tuvieron ninguna cifra incorrecta" \
    "Semana del" \
    "Sin errores" \
    "{n} %" \
    "Todavía no hay divisiones anteriores en el registro."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
# The method differs from country to country: Mexico's schools write the casita, Argentina's and
# Uruguay's the abbreviated division, those of Colombia, Peru, Venezuela, Bolivia and Paraguay the
# written subtractions. metodo= is for Chile and every country without a line of its own, whose
# schools write the subtractions in line, a method the program does not have yet: until it does,
# the abbreviated one, and then that one line changes; Argentina and Uruguay keep their own lines
# so that it can change alone.
write_lines "$out/explicaciones.txt" \
    "# Notas que explican una cifra incorrecta. Formato: clave=texto" \
    "# Números: {d} divisor, {P} lo que se divide en ese paso, {q} cifra del cociente," \
    "# {qd} = q x d, {r} residuo, {R} residuo con sus ceros de adelante, {w} cifra escrita," \
    "# {wd} = w x d, {wr} = P - w x d, {e} cifra de la casilla, {b} cifra que se baja, {n} cuántas." \
    "# Método de dividir que se enseña primero en la escuela: abreviado (las restas se hacen mentalmente), restas (las restas se escriben), english (el divisor a la izquierda y el cociente arriba del dividendo, como en las escuelas de habla inglesa) o casita (el divisor y el cociente como en english, y solo los residuos abajo, como en las escuelas de México)." \
    "metodo=abreviado" \
    "# metodo.<país>: el método de las escuelas de un país que enseña otro (metodo.MX=casita), con el país en mayúsculas como lo nombra el idioma del escritorio (es_MX); metodo vale para los demás países." \
    "metodo.MX=casita" \
    "metodo.AR=abreviado" \
    "metodo.UY=abreviado" \
    "metodo.CO=restas" \
    "metodo.PE=restas" \
    "metodo.VE=restas" \
    "metodo.BO=restas" \
    "metodo.PY=restas" \
    "# Cociente: pregunta, razón (te pasaste, te faltó, cero), pista de la ayuda, paso resuelto." \
    "cociente.pregunta=¿Cuántas veces cabe el {d} en el {P}?" \
    "cociente.grande={w} x {d} = {wd}, que es más que {P}: te pasaste." \
    "cociente.pequeno={w} x {d} = {wd} y {P} menos {wd} es {wr}: el {d} todavía cabe en {wr} {n, plural, one {una vez} other {más de una vez}}." \
    "cociente.cero=El {P} es menor que el {d}: el {d} no cabe ninguna vez." \
    "cociente.pista=Busca el número más grande que, multiplicado por {d}, no pase de {P}." \
    "cociente.paso={q} x {d} = {qd} y {P} menos {qd} es {r}: es un {q}." \
    "cociente.cero.paso=El {d} no cabe en el {P}: ponemos 0 en el cociente y bajamos la cifra siguiente." \
    "cociente.cero.ultimo=El {d} no cabe en el {P}: en el cociente va un 0." \
    "# Residuo: pregunta, pregunta de un cero de adelante, razón, paso resuelto." \
    "resta.pregunta=¿Cuánto le falta a {q} x {d} para llegar a {P}?" \
    "resta.cero.pregunta=¿Cuánto le falta a {qd} para llegar a {P}? El residuo llena todas sus casillas: los ceros de adelante también se escriben." \
    "resta.razon={q} x {d} = {qd}. El residuo es {P} menos {qd}." \
    "resta.paso={P} menos {qd} es {r}: aquí va un {e}." \
    "resta.cero.paso={P} menos {qd} es {r}; adelante del {r}, en esta casilla, va un {e}." \
    "restas.pregunta=¿Cuánto es {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=descomposicion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta=A {ta} no se le puede restar {ba}: {tc} - {ba} = {x}, y llevo 1." \
    "resta.compensacion.llevada=Llevaba 1: {b} más 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Falta el 1 que se llevaba: {b} más 1, {ba}. {paso}" \
    "resta.descomposicion.presta=A {ta} no se le puede restar {ba}: le pedimos 1 prestado al vecino de la izquierda, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=El {t} prestó 1 y ahora es {ta}. {paso}" \
    "resta.descomposicion.olvido=Falta el préstamo: el {t} prestó 1 y ahora es {ta}. {paso}" \
    "# Restas escritas: la resta de cada paso; el producto: pregunta, razón por partes desde las unidades ({c} cifra del divisor, {p} = q x c, {l} lo que se lleva, {s} = p + l; una parte tras la primera empieza por «; »), paso resuelto." \
    "producto.pregunta=¿Cuánto es {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, más {l} que llevaba, {s}" \
    "producto.llevo=, llevo {l}" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: el {qd} se escribe debajo del {P}, unidades debajo de unidades." \
    "producto.paso={q} x {d} = {qd}: aquí va un {e}." \
    "# Cifra que se baja." \
    "baja.pregunta=Baja la siguiente cifra del dividendo." \
    "baja.razon=Bajamos la cifra del dividendo que está arriba, en la misma columna." \
    "baja.paso=Bajamos el {b}: aquí va un {b}." \
    "# Casilla donde no va ninguna cifra." \
    "nada.sigue=Aquí no va ninguna cifra: la división sigue en la casilla marcada." \
    "nada.fin=Aquí no va ninguna cifra: la división ya está completa." \
    "# Casillas vacías cuando todas las filas ya tienen su última cifra." \
    "faltan={n, plural, one {Te falta escribir una cifra: está marcada.} other {Te faltan # cifras por escribir: están marcadas.}}" \
    "faltan.ceros=Los ceros de adelante también se escriben." \
    "# Botón de ayuda (tecla F1 o ?): texto del botón, su consejo y la ayuda con la división terminada; F3 repite la última nota y no cuenta." \
    "ayuda.fin=La división ya está completa." \
    "ayuda.boton=?" \
    "ayuda.consejo=¿Qué hago ahora? (F1)" \
    "ayuda.repetir=F3: escuchar otra vez la última nota, sin que cuente como ayuda" \
    "ayuda.sinnota=Todavía no hay ninguna nota." \
    "ayuda.lista=La siguiente división de la lista del maestro (ejercicios/lista.txt)" \
    "# Tipos de error, para el cuaderno: «2 al restar, 1 cociente demasiado grande»." \
    "tipo.grande={n, plural, one {# cociente demasiado grande} other {# cocientes demasiado grandes}}" \
    "tipo.pequeno={n, plural, one {# cociente demasiado pequeño} other {# cocientes demasiado pequeños}}" \
    "tipo.cero={n, plural, one {# cero olvidado en el cociente} other {# ceros olvidados en el cociente}}" \
    "tipo.resta=al restar" \
    "tipo.baja=al bajar una cifra" \
    "tipo.nada=donde no va cifra" \
    "tipo.producto=al multiplicar" \
    "cuaderno.ayuda=ayuda pedida {n, plural, one {# vez} other {# veces}}" \
    "cuaderno.pasos={n, plural, one {# paso resuelto visto} other {# pasos resueltos vistos}}" \
    "cuaderno.totales=Errores de la sesión por tipo:" \
    "cuaderno.sinfallos=ningún error" \
    "# Cuaderno: el método de la división, en la primera página." \
    "cuaderno.metodo=Método:" \
    "cuaderno.metodo.abreviado=división abreviada, con las restas hechas mentalmente" \
    "cuaderno.metodo.restas=división con las restas escritas" \
    "# Cuaderno: división dejada; avisos de la salida y de los problemas rechazados: {m} motivo, {D} dividendo, {d} divisor, {n} cuántas, {l} línea." \
    "cuaderno.dejadas=Dejadas sin terminar:" \
    "cuaderno.dejada=Dejada a las" \
    "aviso.dejar=¿Dejas esta división? Presiona otra vez para dejarla; escribe una cifra para seguir" \
    "aviso.dejada=Dejada sin terminar; en gris, las cifras que faltaban" \
    "aviso.dejada.tablero=División dejada: así se termina" \
    "aviso.cambiada={m}; empieza {D} : {d}" \
    "aviso.lista=Lista del maestro (ejercicios/lista.txt): {n, plural, one {se omite la línea {l}} other {se omiten # líneas; la primera, la {l}}}. {m}" \
    "aviso.lista.ninguna=Ninguna línea de la lista puede empezar: las divisiones nuevas son al azar." \
    "aviso.no_son_dos_numeros=No son un dividendo y un divisor" \
    "aviso.mas_de_8_cifras=Un número tiene más de 8 cifras" \
    "aviso.dividendo_pequeno=El dividendo tiene que ser 2 o más" \
    "aviso.divisor_pequeno=El divisor tiene que ser 2 o más" \
    "aviso.divisor_no_menor=El divisor tiene que ser menor que el dividendo" \
    "aviso.puntos=Los puntos no están en su lugar: van cada tres cifras (12.345)" \
    "aviso.demasiadas_filas=Con las restas escritas, esta división no cabe en el pizarrón" \
    "titulo.version=VERSIÓN 2.0" \
    "titulo.programa=Programa para practicar la división" \
    "titulo.gratuito=Software gratuito" \
    "titulo.resolucion=Resolución mínima 800x600" \
    "titulo.equipo=Hecho por el equipo de Repartix" \
    "titulo.alumnos=Repartix: elige tu nombre con el tabulador o las flechas, y presiona Enter" \
    "# Método english (el de las escuelas de habla inglesa: el divisor a la izquierda, el cociente arriba del dividendo): notas con sus palabras; el nombre del método en el cuaderno." \
    "english.cociente.paso={q} x {d} = {qd} y {P} - {qd} = {r}: es un {q}." \
    "english.restas.pregunta=Resta: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Resta: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: aquí va un {e}." \
    "english.producto.pregunta=¿Cuánto es {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: aquí va un {e}." \
    "english.baja.razon=Bajamos la cifra siguiente del dividendo, el que está debajo de la raya, en la misma columna." \
    "english.baja.paso=Baja el {b}: aquí va un {b}." \
    "english.aviso.demasiadas_filas=Escrita como en las escuelas inglesas, esta división no cabe en el pizarrón" \
    "cuaderno.metodo.english=división larga como en las escuelas inglesas, el cociente arriba del dividendo" \
    "# Método casita (el de las escuelas de México: el divisor a la izquierda, el cociente arriba del dividendo y solo los residuos abajo): notas con sus palabras; el nombre del método en el cuaderno." \
    "casita.cociente.paso={q} x {d} = {qd} y {P} menos {qd} es {r}: es un {q}, arriba de la casita, en la columna de la última cifra del {P}." \
    "casita.cociente.cero.paso=El {d} no cabe en el {P}: ponemos 0 arriba de la casita, sobre la cifra que acabamos de bajar, y bajamos la siguiente." \
    "casita.baja.razon=Bajamos la cifra siguiente del dividendo, el que está dentro de la casita, en la misma columna." \
    "cuaderno.metodo.casita=división con casita, el cociente arriba del dividendo y solo los residuos abajo" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Para practicar: un cero dentro del cociente" \
    "practica.estimar=Para practicar: un divisor que engaña al calcular cada cifra" \
    "practica.restar=Para practicar: restas en las que hay que pedir prestado" \
    "practica.bajar=Para practicar: bajar una cifra y que todavía no alcance" \
    "practica.primera_cifra=Para practicar: dónde va la primera cifra del cociente" \
    "practica.tablas=Para practicar: las tablas del 6 al 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: informe de la clase" \
    "informe.titulo=Informe de la clase" \
    "informe.periodo=Periodo: {a} a {b}" \
    "informe.alumno=Alumno" \
    "informe.terminadas=Terminadas" \
    "informe.dejadas=Dejadas" \
    "informe.sinfallos=Sin fallos" \
    "informe.tendencia=Tendencia" \
    "informe.mejor=mejor" \
    "informe.igual=igual" \
    "informe.peor=peor" \
    "informe.pocas=pocas" \
    "informe.tipos=Cifras equivocadas por tipo: el número en cada casilla, más oscura cuantas más" \
    "informe.regla=Tendencia: las dos últimas semanas frente a las dos anteriores (15 puntos o más; pocas: menos de 3 divisiones). Ayuda: 3 de las 5 últimas divisiones dejadas o con fallos." \
    "informe.ayuda=Necesitan ayuda ahora" \
    "informe.ayuda.tipo={p}: le frena {k}" \
    "informe.ayuda.deja={p}: deja las divisiones sin terminar" \
    "informe.nadie=Nadie, de momento." \
    "informe.frecuentes=Los fallos más frecuentes de la clase" \
    "informe.semanas=Divisiones cada semana (rayado: dejadas)" \
    "informe.porcentaje=Divisiones sin fallos cada semana, en %" \
    "informe.tiposemana=Cifras equivocadas por tipo, cada semana" \
    "informe.metodos=Método:" \
    "informe.ultimas=Últimas divisiones" \
    "informe.dejada=dejada" \
    "informe.bien=sin fallos" \
    "informe.mal={n, plural, one {# cifra equivocada} other {# cifras equivocadas}}" \
    "informe.total=Terminadas: {t}. Dejadas: {l}. Sin fallos: {s}." \
    "informe.k.grande=Cociente grande" \
    "informe.k.pequeno=Cociente pequeño" \
    "informe.k.cero=Cero olvidado" \
    "informe.k.resta=Al restar" \
    "informe.k.baja=Al bajar" \
    "informe.k.nada=Sin cifra" \
    "informe.k.producto=Al multiplicar"
