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
    "OK" \
    "{D} a dividir por {d} dá {q} e {n, plural, =0 {não sobra nada} one {sobra #} other {sobram #}}." \
    "Algarismos errados: {n}"

write_lines "$out/accesible.txt" \
    "Quadrícula da divisão" \
    "linha" \
    "coluna" \
    "vazia" \
    "certo" \
    "errado" \
    "corrigido" \
    "dividendo" \
    "divisor" \
    "divisão anterior" \
    "divisão seguinte" \
    "a dividir por" \
    "Repartix: carrega em Enter ou na barra de espaços para começar" \
    "quociente" \
    "resto" \
    "algarismo baixado" \
    "produto" \
    "subtração" \
    "falta" \
    "solução" \
    "{n} algarismo do quociente" \
    "primeiro, segundo, terceiro, quarto, quinto, sexto, sétimo, oitavo" \
    "por escrever" \
    "por corrigir" \
    "vezes" \
    "menos" \
    "é" \
    "divisão {i} de {t}: {D} a dividir por {d}, {n, plural, =0 {sem algarismos errados} one {# algarismo errado} other {# algarismos errados}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: caderno de divisões" \
    "Caderno de divisões" \
    "Divisões terminadas:" \
    "Sem nenhum algarismo errado:" \
    "Algarismos errados em cada divisão, pela ordem em que foram feitas" \
    "Terminada às" \
    "pt_PT" \
    "Divisões de cada semana; a preto, as que não tiveram nenhum algarismo errado" \
    "Semana de" \
    "Sem erros" \
    "{n}%" \
    "Ainda não há divisões anteriores no registo."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Notas que explicam um algarismo errado. Formato: chave=texto" \
    "# Números: {d} divisor, {P} o que se divide nesse passo, {q} algarismo do quociente," \
    "# {qd} = q x d, {r} resto, {R} resto com os zeros à esquerda, {w} algarismo escrito," \
    "# {wd} = w x d, {wr} = P - w x d, {e} algarismo do quadradinho, {b} algarismo que se baixa, {n} quantos." \
    "# Método de dividir que se ensina primeiro na escola: abreviado (as subtrações fazem-se de cabeça), restas (as subtrações escrevem-se), english (o divisor à esquerda e o quociente por cima do dividendo, como nas escolas de língua inglesa) ou casita (o divisor e o quociente como no english, e só os restos por baixo, como nas escolas do México)." \
    "metodo=abreviado" \
    "# metodo.<país>: o método das escolas de um país que ensina outro (metodo.MX=casita), com o país em maiúsculas como o nomeia a língua do ambiente de trabalho (es_MX)." \
    "# Quociente: pergunta, razão (passámos, ficámos aquém, zero), pista da ajuda, passo resolvido." \
    "cociente.pregunta=Quantas vezes cabe o {d} no {P}?" \
    "cociente.grande={w} x {d} = {wd}, que é mais do que {P}: passámos." \
    "cociente.pequeno={w} x {d} = {wd} e de {wd} para {P} vão {wr}: no {wr} o {d} ainda cabe {n, plural, one {uma vez} other {mais de uma vez}}." \
    "cociente.cero=O {P} é menor do que o {d}: o {d} não cabe nenhuma vez." \
    "cociente.pista=Procura o maior número que, vezes {d}, não passe de {P}." \
    "cociente.paso={q} x {d} = {qd}, de {qd} para {P} vão {r}: é um {q}." \
    "cociente.cero.paso=O {d} não cabe no {P}: pomos 0 no quociente e baixamos o algarismo seguinte." \
    "cociente.cero.ultimo=O {d} não cabe no {P}: no quociente vai um 0." \
    "# Resto: pergunta, pergunta de um zero à esquerda, razão, passo resolvido." \
    "resta.pregunta=Quanto falta a {q} x {d} para chegar a {P}?" \
    "resta.cero.pregunta=Quanto falta a {qd} para chegar a {P}? O que sobra enche todas as suas casas: os zeros à esquerda também se escrevem." \
    "resta.razon={q} x {d} = {qd}. O que sobra é o que vai de {qd} para {P}." \
    "resta.paso=De {qd} para {P} vão {r}: aqui vai um {e}." \
    "resta.cero.paso=De {qd} para {P} vão {r}; à frente do {r}, nesta casa, vai um {e}." \
    "restas.pregunta=Quanto é {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=compensacion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta=De {ta} não se pode tirar {ba}: {tc} - {ba} = {x}, e vai 1." \
    "resta.compensacion.llevada=Ia 1: {b} mais 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Falta o 1 que ia: {b} mais 1, {ba}. {paso}" \
    "resta.descomposicion.presta=De {ta} não se pode tirar {ba}: pedimos 1 ao algarismo da esquerda, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=O {t} emprestou 1 e agora é {ta}. {paso}" \
    "resta.descomposicion.olvido=Falta o empréstimo: o {t} emprestou 1 e agora é {ta}. {paso}" \
    "# Subtrações escritas: a subtração de cada passo; o produto: pergunta, razão por partes desde as unidades ({c} algarismo do divisor, {p} = q x c, {l} o que vai, {s} = p + l; uma parte depois da primeira começa por «; »), passo resolvido." \
    "producto.pregunta=Quanto é {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, mais {l} que ia, {s}" \
    "producto.llevo=, e vai {l}" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: o {qd} escreve-se por baixo do {P}, unidades por baixo das unidades." \
    "producto.paso={q} x {d} = {qd}: aqui vai um {e}." \
    "# Algarismo que se baixa." \
    "baja.pregunta=Baixa o algarismo seguinte do dividendo." \
    "baja.razon=Baixamos o algarismo do dividendo que está lá em cima, na mesma coluna." \
    "baja.paso=Baixamos o {b}: aqui vai um {b}." \
    "# Quadradinho onde não vai nenhum algarismo." \
    "nada.sigue=Aqui não vai nenhum algarismo: a divisão continua no quadradinho assinalado." \
    "nada.fin=Aqui não vai nenhum algarismo: a divisão já está completa." \
    "# Quadradinhos vazios quando todas as linhas já têm o seu último algarismo." \
    "faltan={n, plural, one {Falta escrever um algarismo: está assinalado.} other {Faltam # algarismos por escrever: estão assinalados.}}" \
    "faltan.ceros=Os zeros à esquerda também se escrevem." \
    "# Botão de ajuda (tecla F1 ou ?): texto do botão, a sua dica e a ajuda com a divisão acabada; F3 repete a última nota e não conta." \
    "ayuda.fin=A divisão já está completa." \
    "ayuda.boton=?" \
    "ayuda.consejo=E agora, o que faço? (F1)" \
    "ayuda.repetir=F3: ouvir outra vez a última nota, sem contar como ajuda" \
    "ayuda.sinnota=Ainda não há nenhuma nota." \
    "ayuda.lista=A divisão seguinte da lista do professor (ejercicios/lista.txt)" \
    "# Tipos de erro, para o caderno: «2 a subtrair, 1 quociente grande demais»." \
    "tipo.grande={n, plural, one {# quociente grande demais} other {# quocientes grandes demais}}" \
    "tipo.pequeno={n, plural, one {# quociente pequeno demais} other {# quocientes pequenos demais}}" \
    "tipo.cero={n, plural, one {# zero esquecido no quociente} other {# zeros esquecidos no quociente}}" \
    "tipo.resta=a subtrair" \
    "tipo.baja=a baixar um algarismo" \
    "tipo.nada=onde não vai algarismo" \
    "tipo.producto=a multiplicar" \
    "cuaderno.ayuda=ajuda pedida {n, plural, one {# vez} other {# vezes}}" \
    "cuaderno.pasos={n, plural, one {# passo resolvido visto} other {# passos resolvidos vistos}}" \
    "cuaderno.totales=Erros da sessão por tipo:" \
    "cuaderno.sinfallos=nenhum erro" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Método:" \
    "cuaderno.metodo.abreviado=divisão abreviada, com as subtrações feitas de cabeça" \
    "cuaderno.metodo.restas=divisão com as subtrações escritas" \
    "# Caderno: divisão deixada; avisos da saída e dos problemas recusados: {m} motivo, {D} dividendo, {d} divisor, {n} quantas, {l} linha." \
    "cuaderno.dejadas=Deixadas por acabar:" \
    "cuaderno.dejada=Deixada às" \
    "aviso.dejar=Deixas esta divisão? Carrega outra vez para a deixar; escreve um algarismo para continuar" \
    "aviso.dejada=Deixada por acabar; a cinzento, os algarismos que faltavam" \
    "aviso.dejada.tablero=Divisão deixada: é assim que termina" \
    "aviso.cambiada={m}; começa {D} : {d}" \
    "aviso.lista=Lista do professor (ejercicios/lista.txt): {n, plural, one {a linha {l} foi ignorada} other {# linhas foram ignoradas; a primeira é a {l}}}. {m}" \
    "aviso.lista.ninguna=Nenhuma linha da lista pode começar: as divisões novas são ao acaso." \
    "aviso.no_son_dos_numeros=Não são um dividendo e um divisor" \
    "aviso.mas_de_8_cifras=Um número tem mais de 8 algarismos" \
    "aviso.dividendo_pequeno=O dividendo tem de ser 2 ou mais" \
    "aviso.divisor_pequeno=O divisor tem de ser 2 ou mais" \
    "aviso.divisor_no_menor=O divisor tem de ser menor do que o dividendo" \
    "aviso.puntos=Os pontos não estão no sítio certo: vão de três em três algarismos (12.345)" \
    "aviso.demasiadas_filas=Com as subtrações escritas, esta divisão não cabe no quadro" \
    "titulo.version=VERSÃO 2.0" \
    "titulo.programa=Programa para praticar a divisão" \
    "titulo.gratuito=Software gratuito" \
    "titulo.resolucion=Resolução mínima 800x600" \
    "titulo.equipo=Feito pela equipa do Repartix" \
    "titulo.alumnos=Repartix: escolhe o teu nome com o tabulador ou as setas, e carrega em Enter" \
    "# Método english (o das escolas de língua inglesa: o divisor à esquerda, o quociente por cima do dividendo): notas com as suas palavras; o nome do método no caderno." \
    "english.cociente.paso={q} x {d} = {qd} e {P} - {qd} = {r}: é {q}." \
    "english.restas.pregunta=Subtrai: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Subtrai: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: aqui vai um {e}." \
    "english.producto.pregunta=Quanto é {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: aqui vai um {e}." \
    "english.baja.razon=Baixamos o algarismo seguinte do dividendo, o que está debaixo do traço, na mesma coluna." \
    "english.baja.paso=Baixa o {b}: aqui vai um {b}." \
    "english.aviso.demasiadas_filas=Escrita como nas escolas inglesas, esta divisão não cabe no quadro" \
    "cuaderno.metodo.english=divisão longa como nas escolas inglesas, o quociente por cima do dividendo" \
    "# Método casita (o das escolas do México: o divisor à esquerda, o quociente por cima do dividendo e só os restos por baixo): notas com as suas palavras; o nome do método no caderno." \
    "casita.cociente.paso={q} x {d} = {qd}, de {qd} para {P} vão {r}: é um {q}, por cima da casinha, na coluna do último algarismo do {P}." \
    "casita.cociente.cero.paso=O {d} não cabe no {P}: pomos 0 por cima da casinha, sobre o algarismo que acabámos de baixar, e baixamos o seguinte." \
    "casita.baja.razon=Baixamos o algarismo seguinte do dividendo, o que está dentro da casinha, na mesma coluna." \
    "cuaderno.metodo.casita=divisão na casinha como no México, o quociente por cima do dividendo e só os restos por baixo" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Para praticar: um zero dentro do quociente" \
    "practica.estimar=Para praticar: um divisor que engana ao calcular cada algarismo" \
    "practica.restar=Para praticar: subtrações com transporte" \
    "practica.bajar=Para praticar: baixar um algarismo e ainda não caber" \
    "practica.primera_cifra=Para praticar: onde vai o primeiro algarismo do quociente" \
    "practica.tablas=Para praticar: a tabuada do 6 ao 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: relatório da turma" \
    "informe.titulo=Relatório da turma" \
    "informe.periodo=Período: de {a} a {b}" \
    "informe.alumno=Aluno" \
    "informe.terminadas=Terminadas" \
    "informe.dejadas=Deixadas" \
    "informe.sinfallos=Sem erros" \
    "informe.tendencia=Tendência" \
    "informe.mejor=melhor" \
    "informe.igual=igual" \
    "informe.peor=pior" \
    "informe.pocas=poucas" \
    "informe.tipos=Algarismos errados por tipo: o número em cada casa, mais escura quantos mais houver" \
    "informe.regla=Tendência: as duas últimas semanas face às duas anteriores (15 pontos ou mais; poucas: menos de 3 divisões). Ajuda: 3 das 5 últimas divisões deixadas ou com erros." \
    "informe.ayuda=Precisam de ajuda agora" \
    "informe.ayuda.tipo={p}: trava-o {k}" \
    "informe.ayuda.deja={p}: deixa as divisões por terminar" \
    "informe.nadie=Ninguém, por agora." \
    "informe.frecuentes=Os erros mais frequentes da turma" \
    "informe.semanas=Divisões por semana (tracejado: deixadas)" \
    "informe.porcentaje=Divisões sem erros por semana, em %" \
    "informe.tiposemana=Algarismos errados por tipo, por semana" \
    "informe.metodos=Método:" \
    "informe.ultimas=Últimas divisões" \
    "informe.dejada=deixada" \
    "informe.bien=sem erros" \
    "informe.mal={n, plural, one {# algarismo errado} other {# algarismos errados}}" \
    "informe.total=Terminadas: {t}. Deixadas: {l}. Sem erros: {s}." \
    "informe.k.grande=Quociente grande" \
    "informe.k.pequeno=Quociente pequeno" \
    "informe.k.cero=Zero esquecido" \
    "informe.k.resta=Ao subtrair" \
    "informe.k.baja=Ao baixar" \
    "informe.k.nada=Sem algarismo" \
    "informe.k.producto=Ao multiplicar"
