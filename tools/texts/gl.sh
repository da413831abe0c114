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
    "Aceptar" \
    "{D} entre {d} é {q} e {n, plural, =0 {non sobra nada} one {sobra #} other {sobran #}}." \
    "Cifras erradas: {n}"

write_lines "$out/accesible.txt" \
    "Cuadrícula da división" \
    "fila" \
    "columna" \
    "baleira" \
    "correcta" \
    "errada" \
    "corrixida" \
    "dividendo" \
    "divisor" \
    "división anterior" \
    "división seguinte" \
    "entre" \
    "Repartix: preme Intro ou a barra de espazo para comezar" \
    "cociente" \
    "resto" \
    "cifra baixada" \
    "produto" \
    "resta" \
    "falta" \
    "solución" \
    "{n} cifra do cociente" \
    "primeira, segunda, terceira, cuarta, quinta, sexta, sétima, oitava" \
    "por escribir" \
    "por corrixir" \
    "por" \
    "menos" \
    "é" \
    "división {i} de {t}: {D} entre {d}, {n, plural, =0 {sen cifras erradas} one {# cifra errada} other {# cifras erradas}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: caderno de divisións" \
    "Caderno de divisións" \
    "Divisións rematadas:" \
    "Sen ningunha cifra errada:" \
    "Cifras erradas en cada división, na orde en que se fixeron" \
    "Rematada ás" \
    "gl_ES" \
    "Divisións de cada semana; en negro, as que non tiveron ningunha cifra errada" \
    "Semana do" \
    "Sen erros" \
    "{n} %" \
    "Aínda non hai divisións anteriores no rexistro."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Notas que explican unha cifra errada. Formato: clave=texto" \
    "# Números: {d} divisor, {P} o que se divide nese paso, {q} cifra do cociente," \
    "# {qd} = q x d, {r} resto, {R} resto cos seus ceros de diante, {w} cifra escrita," \
    "# {wd} = w x d, {wr} = P - w x d, {e} cifra do cadro, {b} cifra que se baixa, {n} cantas." \
    "# Método de dividir que se ensina primeiro na escola: abreviado (as restas fanse de cabeza), restas (as restas escríbense), english (o divisor á esquerda e o cociente enriba do dividendo, como nas escolas de fala inglesa) ou casita (o divisor e o cociente como en english, e só os restos debaixo, como nas escolas de México)." \
    "metodo=abreviado" \
    "# metodo.<país>: o método das escolas dun país que ensina outro (metodo.MX=casita), co país en maiúsculas como o nomea o idioma do escritorio (es_MX)." \
    "# Cociente: pregunta, razón (pasámonos, quedamos curtos, cero), pista da axuda, paso resolto." \
    "cociente.pregunta=Cantas veces cabe o {d} no {P}?" \
    "cociente.grande={w} x {d} = {wd}, que é máis ca {P}: pasámonos." \
    "cociente.pequeno={w} x {d} = {wd}; de {wd} a {P} van {wr}, e no {wr} o {d} {n, plural, one {aínda cabe unha vez} other {cabe máis veces}}." \
    "cociente.cero=O {P} é menor ca o {d}: o {d} non cabe ningunha vez." \
    "cociente.pista=Busca o número máis grande que, multiplicado por {d}, non pase de {P}." \
    "cociente.paso={q} x {d} = {qd}, de {qd} a {P} van {r}: é un {q}." \
    "cociente.cero.paso=O {d} non cabe no {P}: poñemos 0 no cociente e baixamos a cifra seguinte." \
    "cociente.cero.ultimo=O {d} non cabe no {P}: no cociente vai un 0." \
    "# Resto: pregunta, pregunta dun cero de diante, razón, paso resolto." \
    "resta.pregunta=Canto vai de {q} x {d} a {P}?" \
    "resta.cero.pregunta=Canto vai de {qd} a {P}? O que queda enche todas as súas casas: os ceros de diante tamén se escriben." \
    "resta.razon={q} x {d} = {qd}. O que queda é o que vai de {qd} a {P}." \
    "resta.paso=De {qd} a {P} van {r}: aquí vai un {e}." \
    "resta.cero.paso=De {qd} a {P} van {r}; diante do {r}, nesta casa, vai un {e}." \
    "restas.pregunta=Canto é {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=compensacion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta=A {ta} non se lle pode quitar {ba}: {tc} - {ba} = {x}, e lévome 1." \
    "resta.compensacion.llevada=Levaba 1: {b} e 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Falta a que levaba: {b} e 1, {ba}. {paso}" \
    "resta.descomposicion.presta=A {ta} non se lle pode quitar {ba}: pedimos 1 á cifra da esquerda, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=O {t} prestou 1 e agora é {ta}. {paso}" \
    "resta.descomposicion.olvido=Falta o préstamo: o {t} prestou 1 e agora é {ta}. {paso}" \
    "# Restas escritas: a resta de cada paso; o produto: pregunta, razón por partes desde as unidades ({c} cifra do divisor, {p} = q x c, {l} o que se leva, {s} = p + l; unha parte tras a primeira comeza por «; »), paso resolto." \
    "producto.pregunta=Canto é {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, e {l} que levaba, {s}" \
    "producto.llevo=, lévome {l}" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: o {qd} escríbese baixo o {P}, unidades baixo unidades." \
    "producto.paso={q} x {d} = {qd}: aquí vai un {e}." \
    "# Cifra que se baixa." \
    "baja.pregunta=Baixa a cifra seguinte do dividendo." \
    "baja.razon=Baixamos a cifra do dividendo que está enriba, na mesma columna." \
    "baja.paso=Baixamos o {b}: aquí vai un {b}." \
    "# Cadro onde non vai ningunha cifra." \
    "nada.sigue=Aquí non vai ningunha cifra: a división segue no cadro marcado." \
    "nada.fin=Aquí non vai ningunha cifra: a división xa está completa." \
    "# Cadros baleiros cando todas as filas teñen xa a súa última cifra." \
    "faltan={n, plural, one {Falta unha cifra por escribir: está marcada.} other {Faltan # cifras por escribir: están marcadas.}}" \
    "faltan.ceros=Os ceros de diante tamén se escriben." \
    "# Botón de axuda (tecla F1 ou ?): texto do botón, o seu consello e a axuda coa división rematada; F3 repite a última nota e non conta." \
    "ayuda.fin=A división xa está completa." \
    "ayuda.boton=?" \
    "ayuda.consejo=Que fago agora? (F1)" \
    "ayuda.repetir=F3: escoitar outra vez a última nota, sen que conte como axuda" \
    "ayuda.sinnota=Aínda non hai ningunha nota." \
    "ayuda.lista=A seguinte división da lista do mestre (ejercicios/lista.txt)" \
    "# Tipos de erro, para o caderno: «2 ao restar, 1 cociente grande de máis»." \
    "tipo.grande={n, plural, one {# cociente grande de máis} other {# cocientes grandes de máis}}" \
    "tipo.pequeno={n, plural, one {# cociente pequeno de máis} other {# cocientes pequenos de máis}}" \
    "tipo.cero={n, plural, one {# cero esquecido no cociente} other {# ceros esquecidos no cociente}}" \
    "tipo.resta=ao restar" \
    "tipo.baja=ao baixar unha cifra" \
    "tipo.nada=onde non vai cifra" \
    "tipo.producto=ao multiplicar" \
    "cuaderno.ayuda=axuda pedida {n, plural, one {# vez} other {# veces}}" \
    "cuaderno.pasos={n, plural, one {# paso resolto visto} other {# pasos resoltos vistos}}" \
    "cuaderno.totales=Erros da sesión por tipo:" \
    "cuaderno.sinfallos=ningún erro" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Método:" \
    "cuaderno.metodo.abreviado=división abreviada, coas restas feitas de cabeza" \
    "cuaderno.metodo.restas=división coas restas escritas" \
    "# Caderno: división deixada; avisos da saída e dos problemas rexeitados: {m} motivo, {D} dividendo, {d} divisor, {n} cantas, {l} liña." \
    "cuaderno.dejadas=Deixadas sen rematar:" \
    "cuaderno.dejada=Deixada ás" \
    "aviso.dejar=Deixas esta división? Preme outra vez para deixala; escribe unha cifra para seguir" \
    "aviso.dejada=Deixada sen rematar; en gris, as cifras que faltaban" \
    "aviso.dejada.tablero=División deixada: así remata" \
    "aviso.cambiada={m}; comeza {D} : {d}" \
    "aviso.lista=Lista do mestre (ejercicios/lista.txt): {n, plural, one {sáltase a liña {l}} other {sáltanse # liñas; a primeira, a {l}}}. {m}" \
    "aviso.lista.ninguna=Ningunha liña da lista pode comezar: as divisións novas son ao chou." \
    "aviso.no_son_dos_numeros=Non son un dividendo e un divisor" \
    "aviso.mas_de_8_cifras=Un número ten máis de 8 cifras" \
    "aviso.dividendo_pequeno=O dividendo ten que ser 2 ou máis" \
    "aviso.divisor_pequeno=O divisor ten que ser 2 ou máis" \
    "aviso.divisor_no_menor=O divisor ten que ser menor ca o dividendo" \
    "aviso.puntos=Os puntos non están no seu sitio: van cada tres cifras (12.345)" \
    "aviso.demasiadas_filas=Coas restas escritas, esta división non cabe no encerado" \
    "titulo.version=VERSIÓN 2.0" \
    "titulo.programa=Programa para practicar a división" \
    "titulo.gratuito=Software gratuíto" \
    "titulo.resolucion=Resolución mínima 800x600" \
    "titulo.equipo=Feito polo equipo de Repartix" \
    "titulo.alumnos=Repartix: escolle o teu nome co tabulador ou as frechas, e preme Intro" \
    "# Método english (o das escolas de fala inglesa: o divisor á esquerda, o cociente enriba do dividendo): notas coas súas palabras; o nome do método no caderno." \
    "english.cociente.paso={q} x {d} = {qd} e {P} - {qd} = {r}: é un {q}." \
    "english.restas.pregunta=Resta: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Resta: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: aquí vai un {e}." \
    "english.producto.pregunta=Canto é {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: aquí vai un {e}." \
    "english.baja.razon=Baixamos a cifra seguinte do dividendo, o que está baixo a raia, na mesma columna." \
    "english.baja.paso=Baixa o {b}: aquí vai un {b}." \
    "english.aviso.demasiadas_filas=Escrita como nas escolas inglesas, esta división non cabe no encerado" \
    "cuaderno.metodo.english=división longa como nas escolas inglesas, o cociente enriba do dividendo" \
    "# Método casita (o das escolas de México: o divisor á esquerda, o cociente enriba do dividendo e só os restos debaixo): notas coas súas palabras; o nome do método no caderno." \
    "casita.cociente.paso={q} x {d} = {qd}, de {qd} a {P} van {r}: é un {q}, enriba da casiña, na columna da última cifra do {P}." \
    "casita.cociente.cero.paso=O {d} non cabe no {P}: poñemos 0 enriba da casiña, sobre a cifra que acabamos de baixar, e baixamos a seguinte." \
    "casita.baja.razon=Baixamos a cifra seguinte do dividendo, o que está dentro da casiña, na mesma columna." \
    "cuaderno.metodo.casita=división na casiña como en México, o cociente enriba do dividendo e só os restos debaixo" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Para practicar: un cero dentro do cociente" \
    "practica.estimar=Para practicar: un divisor que engana ao calcular cada cifra" \
    "practica.restar=Para practicar: restas nas que hai que levar" \
    "practica.bajar=Para practicar: baixar unha cifra e que aínda non colla" \
    "practica.primera_cifra=Para practicar: onde vai a primeira cifra do cociente" \
    "practica.tablas=Para practicar: as táboas do 6 ao 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: informe da clase" \
    "informe.titulo=Informe da clase" \
    "informe.periodo=Período: do {a} ao {b}" \
    "informe.alumno=Alumno" \
    "informe.terminadas=Rematadas" \
    "informe.dejadas=Deixadas" \
    "informe.sinfallos=Sen erros" \
    "informe.tendencia=Tendencia" \
    "informe.mejor=mellor" \
    "informe.igual=igual" \
    "informe.peor=peor" \
    "informe.pocas=poucas" \
    "informe.tipos=Cifras equivocadas por tipo: o número en cada cadro, máis escuro canto máis hai" \
    "informe.regla=Tendencia: as dúas últimas semanas fronte ás dúas anteriores (15 puntos ou máis; poucas: menos de 3 divisións). Axuda: 3 das 5 últimas divisións deixadas ou con erros." \
    "informe.ayuda=Precisan axuda agora" \
    "informe.ayuda.tipo={p}: frénao {k}" \
    "informe.ayuda.deja={p}: deixa as divisións sen rematar" \
    "informe.nadie=Ninguén, polo de agora." \
    "informe.frecuentes=Os erros máis frecuentes da clase" \
    "informe.semanas=Divisións cada semana (raiado: deixadas)" \
    "informe.porcentaje=Divisións sen erros cada semana, en %" \
    "informe.tiposemana=Cifras equivocadas por tipo, cada semana" \
    "informe.metodos=Método:" \
    "informe.ultimas=Últimas divisións" \
    "informe.dejada=deixada" \
    "informe.bien=sen erros" \
    "informe.mal={n, plural, one {# cifra equivocada} other {# cifras equivocadas}}" \
    "informe.total=Rematadas: {t}. Deixadas: {l}. Sen erros: {s}." \
    "informe.k.grande=Cociente grande" \
    "informe.k.pequeno=Cociente pequeno" \
    "informe.k.cero=Cero esquecido" \
    "informe.k.resta=Ao restar" \
    "informe.k.baja=Ao baixar" \
    "informe.k.nada=Sen cifra" \
    "informe.k.producto=Ao multiplicar"
