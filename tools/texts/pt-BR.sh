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
    "OK" \
    "{D} dividido por {d} dá {q} e {n, plural, =0 {não sobra nada} one {sobra #} other {sobram #}}." \
    "Algarismos errados: {n}"

write_lines "$out/accesible.txt" \
    "Quadriculado da divisão" \
    "linha" \
    "coluna" \
    "vazia" \
    "certo" \
    "errado" \
    "corrigido" \
    "dividendo" \
    "divisor" \
    "divisão anterior" \
    "próxima divisão" \
    "dividido por" \
    "Repartix: aperte Enter ou a barra de espaço para começar" \
    "quociente" \
    "resto" \
    "algarismo baixado" \
    "produto" \
    "subtração" \
    "falta" \
    "solução" \
    "{n} algarismo do quociente" \
    "primeiro, segundo, terceiro, quarto, quinto, sexto, sétimo, oitavo" \
    "para escrever" \
    "para corrigir" \
    "vezes" \
    "menos" \
    "é" \
    "divisão {i} de {t}: {D} dividido por {d}, {n, plural, =0 {sem algarismos errados} one {# algarismo errado} other {# algarismos errados}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: caderno de divisões" \
    "Caderno de divisões" \
    "Divisões terminadas:" \
    "Sem nenhum algarismo errado:" \
    "Algarismos errados em cada divisão, na ordem em que foram feitas" \
    "Terminada às" \
    "pt_BR" \
    "Divisões de cada semana; em preto, as que não tiveram nenhum algarismo errado" \
    "Semana de" \
    "Sem erros" \
    "{n}%" \
    "Ainda não há divisões anteriores no registro."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Notas que explicam um algarismo errado. Formato: chave=texto" \
    "# Números: {d} divisor, {P} o que se divide nesse passo, {q} algarismo do quociente," \
    "# {qd} = q x d, {r} resto, {R} resto com os zeros à esquerda, {w} algarismo escrito," \
    "# {wd} = w x d, {wr} = P - w x d, {e} algarismo do quadradinho, {b} algarismo que se abaixa, {n} quantos." \
    "# Método de divisão que se ensina primeiro na escola: abreviado (as subtrações são feitas de cabeça), restas (as subtrações são armadas), english (o divisor à esquerda e o quociente acima do dividendo, como nas escolas de língua inglesa) ou casita (o divisor e o quociente como no english, e só os restos embaixo, como nas escolas do México)." \
    "metodo=restas" \
    "# metodo.<país>: o método das escolas de um país que ensina outro (metodo.MX=casita), com o país em maiúsculas como o idioma da área de trabalho o nomeia (es_MX)." \
    "# Quociente: pergunta, motivo (passou, faltou, zero), dica da ajuda, passo resolvido." \
    "cociente.pregunta=Quantas vezes o {d} cabe no {P}?" \
    "cociente.grande={w} x {d} = {wd}, que é mais que {P}: passou." \
    "cociente.pequeno={w} x {d} = {wd} e {P} menos {wd} dá {wr}: no {wr} o {d} ainda cabe {n, plural, one {uma vez} other {mais de uma vez}}." \
    "cociente.cero=O {P} é menor que o {d}: o {d} não cabe nenhuma vez." \
    "cociente.pista=Procure o maior número que, vezes {d}, não passe de {P}." \
    "cociente.paso={q} x {d} = {qd} e {P} menos {qd} dá {r}: é {q}." \
    "cociente.cero.paso=O {d} não cabe no {P}: colocamos 0 no quociente e abaixamos o algarismo seguinte." \
    "cociente.cero.ultimo=O {d} não cabe no {P}: no quociente vai um 0." \
    "# Resto: pergunta, pergunta de um zero à esquerda, motivo, passo resolvido." \
    "resta.pregunta=Quanto falta para {q} x {d} chegar a {P}?" \
    "resta.cero.pregunta=Quanto falta para {qd} chegar a {P}? O resto preenche todas as suas casas: os zeros à esquerda também se escrevem." \
    "resta.razon={q} x {d} = {qd}. O resto é {P} menos {qd}." \
    "resta.paso={P} menos {qd} dá {r}: aqui vai um {e}." \
    "resta.cero.paso={P} menos {qd} dá {r}; na frente do {r}, nesta casa, vai um {e}." \
    "restas.pregunta=Quanto é {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=descomposicion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta=De {ta} não dá para tirar {ba}: {tc} - {ba} = {x}, e vai 1 embaixo." \
    "resta.compensacion.llevada=Foi 1 para baixo: {b} mais 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Faltou o 1 de baixo: {b} mais 1, {ba}. {paso}" \
    "resta.descomposicion.presta=De {ta} não dá para tirar {ba}: o vizinho da esquerda empresta 1, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=O {t} emprestou 1 e agora é {ta}. {paso}" \
    "resta.descomposicion.olvido=Faltou o empréstimo: o {t} emprestou 1 e agora é {ta}. {paso}" \
    "# Subtrações escritas: a subtração de cada passo; o produto: pergunta, razão por partes desde as unidades ({c} algarismo do divisor, {p} = q x c, {l} o que vai um, {s} = p + l; uma parte depois da primeira começa por “; ”), passo resolvido." \
    "producto.pregunta=Quanto é {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, mais {l} que subiu, {s}" \
    "producto.llevo=, vai {l}" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: o {qd} se escreve embaixo do {P}, unidade embaixo de unidade." \
    "producto.paso={q} x {d} = {qd}: aqui vai um {e}." \
    "# Algarismo que se abaixa." \
    "baja.pregunta=Abaixe o próximo algarismo do dividendo." \
    "baja.razon=Abaixamos o algarismo do dividendo que está lá em cima, na mesma coluna." \
    "baja.paso=Abaixamos o {b}: aqui vai um {b}." \
    "# Quadradinho onde não vai nenhum algarismo." \
    "nada.sigue=Aqui não vai nenhum algarismo: a divisão continua no quadradinho marcado." \
    "nada.fin=Aqui não vai nenhum algarismo: a divisão já está completa." \
    "# Quadradinhos vazios quando todas as linhas já têm o último algarismo." \
    "faltan={n, plural, one {Falta escrever um algarismo: ele está marcado.} other {Faltam # algarismos para escrever: eles estão marcados.}}" \
    "faltan.ceros=Os zeros à esquerda também se escrevem." \
    "# Botão de ajuda (tecla F1 ou ?): texto do botão, a dica dele e a ajuda com a divisão terminada; F3 repete a última nota e não conta." \
    "ayuda.fin=A divisão já está completa." \
    "ayuda.boton=?" \
    "ayuda.consejo=O que eu faço agora? (F1)" \
    "ayuda.repetir=F3: ouvir de novo a última nota, sem contar como ajuda" \
    "ayuda.sinnota=Ainda não há nenhuma nota." \
    "ayuda.lista=A próxima divisão da lista do professor (ejercicios/lista.txt)" \
    "# Tipos de erro, para o caderno: “2 na subtração, 1 quociente grande demais”." \
    "tipo.grande={n, plural, one {# quociente grande demais} other {# quocientes grandes demais}}" \
    "tipo.pequeno={n, plural, one {# quociente pequeno demais} other {# quocientes pequenos demais}}" \
    "tipo.cero={n, plural, one {# zero esquecido no quociente} other {# zeros esquecidos no quociente}}" \
    "tipo.resta=na subtração" \
    "tipo.baja=ao abaixar um algarismo" \
    "tipo.nada=onde não vai algarismo" \
    "tipo.producto=na multiplicação" \
    "cuaderno.ayuda=ajuda pedida {n, plural, one {# vez} other {# vezes}}" \
    "cuaderno.pasos={n, plural, one {# passo resolvido visto} other {# passos resolvidos vistos}}" \
    "cuaderno.totales=Erros da sessão por tipo:" \
    "cuaderno.sinfallos=nenhum erro" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Método:" \
    "cuaderno.metodo.abreviado=divisão pelo processo breve, com as subtrações de cabeça" \
    "cuaderno.metodo.restas=divisão pelo processo longo, com as subtrações escritas" \
    "# Caderno: divisão deixada; avisos da saída e dos problemas recusados: {m} motivo, {D} dividendo, {d} divisor, {n} quantas, {l} linha." \
    "cuaderno.dejadas=Deixadas sem terminar:" \
    "cuaderno.dejada=Deixada às" \
    "aviso.dejar=Vai deixar esta divisão? Aperte de novo para deixá-la; escreva um algarismo para continuar" \
    "aviso.dejada=Deixada sem terminar; em cinza, os algarismos que faltavam" \
    "aviso.dejada.tablero=Divisão deixada: assim ela termina" \
    "aviso.cambiada={m}; começa {D} : {d}" \
    "aviso.lista=Lista do professor (ejercicios/lista.txt): {n, plural, one {a linha {l} foi ignorada} other {# linhas foram ignoradas; a primeira é a {l}}}. {m}" \
    "aviso.lista.ninguna=Nenhuma linha da lista pode começar: as novas divisões são aleatórias." \
    "aviso.no_son_dos_numeros=Não são um dividendo e um divisor" \
    "aviso.mas_de_8_cifras=Um número tem mais de 8 algarismos" \
    "aviso.dividendo_pequeno=O dividendo tem que ser 2 ou mais" \
    "aviso.divisor_pequeno=O divisor tem que ser 2 ou mais" \
    "aviso.divisor_no_menor=O divisor tem que ser menor que o dividendo" \
    "aviso.puntos=Os pontos estão no lugar errado: vão de três em três algarismos (12.345)" \
    "aviso.demasiadas_filas=Com as subtrações escritas, esta divisão não cabe na lousa" \
    "titulo.version=VERSÃO 2.0" \
    "titulo.programa=Programa para praticar a divisão" \
    "titulo.gratuito=Software gratuito" \
    "titulo.resolucion=Resolução mínima 800x600" \
    "titulo.equipo=Feito pela equipe do Repartix" \
    "titulo.alumnos=Repartix: escolha o seu nome com o Tab ou as setas, e aperte Enter" \
    "# Método english (o das escolas de língua inglesa: o divisor à esquerda, o quociente em cima do dividendo): notas com as palavras delas; o nome do método no caderno." \
    "english.cociente.paso={q} x {d} = {qd} e {P} - {qd} = {r}: é {q}." \
    "english.restas.pregunta=Subtraia: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Subtraia: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: aqui vai um {e}." \
    "english.producto.pregunta=Quanto é {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: aqui vai um {e}." \
    "english.baja.razon=Abaixamos o algarismo seguinte do dividendo, o que está embaixo do traço, na mesma coluna." \
    "english.baja.paso=Abaixe o {b}: aqui vai um {b}." \
    "english.aviso.demasiadas_filas=Armada como nas escolas inglesas, esta divisão não cabe na lousa" \
    "cuaderno.metodo.english=divisão longa como nas escolas inglesas, o quociente em cima do dividendo" \
    "# Método casita (o das escolas do México: o divisor à esquerda, o quociente em cima do dividendo e só os restos embaixo): notas com as palavras delas; o nome do método no caderno." \
    "casita.cociente.paso={q} x {d} = {qd} e {P} menos {qd} dá {r}: é {q}, em cima da casinha, na coluna do último algarismo do {P}." \
    "casita.cociente.cero.paso=O {d} não cabe no {P}: colocamos 0 em cima da casinha, sobre o algarismo que acabamos de abaixar, e abaixamos o seguinte." \
    "casita.baja.razon=Abaixamos o algarismo seguinte do dividendo, o que está dentro da casinha, na mesma coluna." \
    "cuaderno.metodo.casita=divisão na casinha como no México, o quociente em cima do dividendo e só os restos embaixo" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Para praticar: um zero dentro do quociente" \
    "practica.estimar=Para praticar: um divisor que engana na hora de calcular cada algarismo" \
    "practica.restar=Para praticar: subtrações com empréstimo" \
    "practica.bajar=Para praticar: abaixar um algarismo e ele ainda não caber" \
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
    "informe.tipos=Algarismos errados por tipo: o número em cada casa, mais escura quanto mais houver" \
    "informe.regla=Tendência: as duas últimas semanas comparadas às duas anteriores (15 pontos ou mais; poucas: menos de 3 divisões). Ajuda: 3 das 5 últimas divisões deixadas ou com erros." \
    "informe.ayuda=Precisam de ajuda agora" \
    "informe.ayuda.tipo={p}: trava em {k}" \
    "informe.ayuda.deja={p}: deixa as divisões sem terminar" \
    "informe.nadie=Ninguém, por enquanto." \
    "informe.frecuentes=Os erros mais frequentes da turma" \
    "informe.semanas=Divisões por semana (hachurado: deixadas)" \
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
    "informe.k.baja=Ao abaixar" \
    "informe.k.nada=Sem algarismo" \
    "informe.k.producto=Ao multiplicar"
