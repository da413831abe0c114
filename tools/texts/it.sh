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
    "OK" \
    "{D} diviso {d} fa {q} con il resto di {n}." \
    "Cifre sbagliate: {n}"

write_lines "$out/accesible.txt" \
    "Griglia della divisione" \
    "riga" \
    "colonna" \
    "vuota" \
    "giusta" \
    "sbagliata" \
    "corretta dopo un errore" \
    "dividendo" \
    "divisore" \
    "divisione precedente" \
    "divisione successiva" \
    "diviso" \
    "Repartix: premi Invio o la barra spaziatrice per cominciare" \
    "quoziente" \
    "resto" \
    "cifra abbassata" \
    "prodotto" \
    "sottrazione" \
    "manca" \
    "soluzione" \
    "{n} cifra del quoziente" \
    "prima, seconda, terza, quarta, quinta, sesta, settima, ottava" \
    "da scrivere" \
    "da correggere" \
    "per" \
    "meno" \
    "fa" \
    "divisione {i} di {t}: {D} diviso {d}, {n, plural, =0 {nessuna cifra sbagliata} one {# cifra sbagliata} other {# cifre sbagliate}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: quaderno delle divisioni" \
    "Quaderno delle divisioni" \
    "Divisioni finite:" \
    "Senza nessuna cifra sbagliata:" \
    "Cifre sbagliate in ogni divisione, nell'ordine in cui sono state fatte" \
    "Finita alle" \
    "it_IT" \
    "Divisioni di ogni settimana; in nero, quelle senza nessuna cifra sbagliata" \
    "Settimana del" \
    "Senza errori" \
    "{n}%" \
    "Non ci sono ancora divisioni precedenti nel registro."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Note che spiegano una cifra sbagliata. Formato: chiave=testo" \
    "# Numeri: {d} divisore, {P} ciò che si divide in quel passo, {q} cifra del quoziente," \
    "# {qd} = q x d, {r} resto, {R} resto con i suoi zeri davanti, {w} cifra scritta," \
    "# {wd} = w x d, {wr} = P - w x d, {e} cifra della casella, {b} cifra che si abbassa, {n} quante." \
    "# Metodo di divisione insegnato per primo a scuola: abreviado (le sottrazioni si fanno a mente), restas (le sottrazioni si scrivono), english (il divisore a sinistra e il quoziente sopra il dividendo, come nelle scuole di lingua inglese) o casita (il divisore e il quoziente come in english, e solo i resti sotto, come nelle scuole del Messico)." \
    "metodo=restas" \
    "# metodo.<paese>: il metodo delle scuole di un paese che ne insegna un altro (metodo.MX=casita), con il paese in maiuscole come lo nomina la lingua del desktop (es_MX)." \
    "# Quoziente: domanda, motivo (troppo, troppo poco, zero), suggerimento dell'aiuto, passo risolto." \
    "cociente.pregunta=Quante volte ci sta {d} in {P}?" \
    "cociente.grande={w} x {d} = {wd}, che è più di {P}: è troppo." \
    "cociente.pequeno={w} x {d} = {wd} e {P} meno {wd} fa {wr}: in {wr} il {d} ci sta ancora {n, plural, one {una volta} other {più di una volta}}." \
    "cociente.cero={P} è più piccolo di {d}: {d} non ci sta nemmeno una volta." \
    "cociente.pista=Cerca il numero più grande che, per {d}, non superi {P}." \
    "cociente.paso={q} x {d} = {qd} e {P} meno {qd} fa {r}: è {q}." \
    "cociente.cero.paso={d} in {P} non ci sta: nel quoziente si scrive 0 e si abbassa la cifra seguente." \
    "cociente.cero.ultimo={d} in {P} non ci sta: nel quoziente si scrive 0." \
    "# Resto: domanda, domanda di uno zero davanti, motivo, passo risolto." \
    "resta.pregunta=Quanto manca da {q} x {d} per arrivare a {P}?" \
    "resta.cero.pregunta=Quanto manca da {qd} per arrivare a {P}? Il resto riempie tutte le sue caselle: anche gli zeri davanti si scrivono." \
    "resta.razon={q} x {d} = {qd}. Il resto è {P} meno {qd}." \
    "resta.paso={P} meno {qd} fa {r}: qui va {e}." \
    "resta.cero.paso={P} meno {qd} fa {r}; davanti al {r}, in questa casella, va {e}." \
    "restas.pregunta=Quanto fa {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=descomposicion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta={ta} - {ba} non si può: aggiungo 10 sopra, {tc} - {ba} = {x}, e 1 sotto nella colonna dopo." \
    "resta.compensacion.llevada=C'è 1 da aggiungere sotto: {b} più 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Manca l'1 aggiunto sotto: {b} più 1, {ba}. {paso}" \
    "resta.descomposicion.presta={ta} - {ba} non si può: prendo 1 in prestito dalla cifra a sinistra, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=Il {t} ha dato 1 in prestito e ora è {ta}. {paso}" \
    "resta.descomposicion.olvido=Manca il prestito: il {t} ha dato 1 e ora è {ta}. {paso}" \
    "# Sottrazioni scritte: la sottrazione di ogni passo; il prodotto: domanda, ragione per parti dalle unità ({c} cifra del divisore, {p} = q x c, {l} il riporto, {s} = p + l; una parte dopo la prima comincia con «; »), passo risolto." \
    "producto.pregunta=Quanto fa {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, più {l} di riporto, {s}" \
    "producto.llevo=, riporto {l}" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: il {qd} si scrive sotto il {P}, unità sotto unità." \
    "producto.paso={q} x {d} = {qd}: qui va {e}." \
    "# Cifra che si abbassa." \
    "baja.pregunta=Abbassa la cifra successiva del dividendo." \
    "baja.razon=Abbassiamo la cifra del dividendo che sta in alto, nella stessa colonna." \
    "baja.paso=Abbassiamo la cifra {b}: qui va {b}." \
    "# Casella dove non va nessuna cifra." \
    "nada.sigue=Qui non va nessuna cifra: la divisione continua nella casella segnata." \
    "nada.fin=Qui non va nessuna cifra: la divisione è già finita." \
    "# Caselle vuote quando tutte le righe hanno già la loro ultima cifra." \
    "faltan={n, plural, one {Manca una cifra da scrivere: è segnata.} other {Mancano # cifre da scrivere: sono segnate.}}" \
    "faltan.ceros=Anche gli zeri davanti si scrivono." \
    "# Pulsante di aiuto (tasto F1 o ?): testo del pulsante, il suo suggerimento e l'aiuto a divisione finita; F3 ripete l'ultima nota e non conta." \
    "ayuda.fin=La divisione è già finita." \
    "ayuda.boton=?" \
    "ayuda.consejo=Che cosa faccio adesso? (F1)" \
    "ayuda.repetir=F3: riascoltare l'ultima nota, senza che conti come aiuto" \
    "ayuda.sinnota=Non c'è ancora nessuna nota." \
    "ayuda.lista=La divisione successiva della lista dell'insegnante (ejercicios/lista.txt)" \
    "# Tipi di errore, per il quaderno: «2 nella sottrazione, 1 quoziente troppo grande»." \
    "tipo.grande={n, plural, one {# quoziente troppo grande} other {# quozienti troppo grandi}}" \
    "tipo.pequeno={n, plural, one {# quoziente troppo piccolo} other {# quozienti troppo piccoli}}" \
    "tipo.cero={n, plural, one {# zero dimenticato nel quoziente} other {# zeri dimenticati nel quoziente}}" \
    "tipo.resta=nella sottrazione" \
    "tipo.baja=abbassando una cifra" \
    "tipo.nada=dove non va nessuna cifra" \
    "tipo.producto=nella moltiplicazione" \
    "cuaderno.ayuda=aiuto chiesto {n, plural, one {# volta} other {# volte}}" \
    "cuaderno.pasos={n, plural, one {# passo risolto visto} other {# passi risolti visti}}" \
    "cuaderno.totales=Errori della sessione per tipo:" \
    "cuaderno.sinfallos=nessun errore" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Metodo:" \
    "cuaderno.metodo.abreviado=divisione abbreviata, con le sottrazioni a mente" \
    "cuaderno.metodo.restas=divisione con le sottrazioni scritte" \
    "# Quaderno: divisione lasciata; avvisi dell'uscita e dei problemi rifiutati: {m} motivo, {D} dividendo, {d} divisore, {n} quante, {l} riga." \
    "cuaderno.dejadas=Lasciate a metà:" \
    "cuaderno.dejada=Lasciata alle" \
    "aviso.dejar=Lasci questa divisione? Premi di nuovo per lasciarla; scrivi una cifra per continuare" \
    "aviso.dejada=Lasciata a metà; in grigio, le cifre che mancavano" \
    "aviso.dejada.tablero=Divisione lasciata: ecco come si finisce" \
    "aviso.cambiada={m}; si comincia {D} : {d}" \
    "aviso.lista=Lista dell'insegnante (ejercicios/lista.txt): {n, plural, one {saltata la riga {l}} other {saltate # righe; la prima è la {l}}}. {m}" \
    "aviso.lista.ninguna=Nessuna riga della lista può cominciare: le nuove divisioni sono a caso." \
    "aviso.no_son_dos_numeros=Non sono un dividendo e un divisore" \
    "aviso.mas_de_8_cifras=Un numero ha più di 8 cifre" \
    "aviso.dividendo_pequeno=Il dividendo deve essere 2 o più" \
    "aviso.divisor_pequeno=Il divisore deve essere 2 o più" \
    "aviso.divisor_no_menor=Il divisore deve essere minore del dividendo" \
    "aviso.puntos=I punti non sono al loro posto: vanno ogni tre cifre (12.345)" \
    "aviso.demasiadas_filas=Con le sottrazioni scritte, questa divisione non sta sulla lavagna" \
    "titulo.version=VERSIONE 2.0" \
    "titulo.programa=Programma per esercitarsi con la divisione" \
    "titulo.gratuito=Software gratuito" \
    "titulo.resolucion=Risoluzione minima 800x600" \
    "titulo.equipo=Realizzato dal team di Repartix" \
    "titulo.alumnos=Repartix: scegli il tuo nome con il tasto Tab o le frecce, e premi Invio" \
    "# Metodo english (quello delle scuole di lingua inglese: il divisore a sinistra, il quoziente sopra il dividendo): note con le loro parole; il nome del metodo nel quaderno." \
    "english.cociente.paso={q} x {d} = {qd} e {P} - {qd} = {r}: è {q}." \
    "english.restas.pregunta=Sottrai: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Sottrai: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: qui va un {e}." \
    "english.producto.pregunta=Quanto fa {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: qui va un {e}." \
    "english.baja.razon=Abbassiamo la cifra seguente del dividendo, sotto la linea, nella stessa colonna." \
    "english.baja.paso=Abbassa il {b}: qui va un {b}." \
    "english.aviso.demasiadas_filas=Scritta come nelle scuole inglesi, questa divisione non sta sulla lavagna" \
    "cuaderno.metodo.english=divisione lunga come nelle scuole inglesi, il quoziente sopra il dividendo" \
    "# Metodo casita (quello delle scuole del Messico: il divisore a sinistra, il quoziente sopra il dividendo e solo i resti sotto): note con le loro parole; il nome del metodo nel quaderno." \
    "casita.cociente.paso={q} x {d} = {qd} e {P} meno {qd} fa {r}: è {q}, sopra la casetta, nella colonna dell'ultima cifra di {P}." \
    "casita.cociente.cero.paso={d} in {P} non ci sta: sopra la casetta si scrive 0, sulla cifra appena abbassata, e si abbassa la seguente." \
    "casita.baja.razon=Abbassiamo la cifra seguente del dividendo, quello dentro la casetta, nella stessa colonna." \
    "cuaderno.metodo.casita=divisione a casetta come in Messico, il quoziente sopra il dividendo e solo i resti sotto" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Per esercitarti: uno zero dentro il quoziente" \
    "practica.estimar=Per esercitarti: un divisore che inganna nel calcolare ogni cifra" \
    "practica.restar=Per esercitarti: sottrazioni con il prestito" \
    "practica.bajar=Per esercitarti: abbassare una cifra quando ancora non ci sta" \
    "practica.primera_cifra=Per esercitarti: dove va la prima cifra del quoziente" \
    "practica.tablas=Per esercitarti: le tabelline dal 6 al 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: resoconto della classe" \
    "informe.titulo=Resoconto della classe" \
    "informe.periodo=Periodo: dal {a} al {b}" \
    "informe.alumno=Alunno" \
    "informe.terminadas=Finite" \
    "informe.dejadas=Lasciate" \
    "informe.sinfallos=Senza errori" \
    "informe.tendencia=Andamento" \
    "informe.mejor=meglio" \
    "informe.igual=uguale" \
    "informe.peor=peggio" \
    "informe.pocas=poche" \
    "informe.tipos=Cifre sbagliate per tipo: il numero in ogni casella, più scura quante più sono" \
    "informe.regla=Andamento: le ultime due settimane rispetto alle due precedenti (15 punti o più; poche: meno di 3 divisioni). Aiuto: 3 delle ultime 5 divisioni lasciate o con errori." \
    "informe.ayuda=Hanno bisogno di aiuto ora" \
    "informe.ayuda.tipo={p}: si blocca su {k}" \
    "informe.ayuda.deja={p}: lascia le divisioni a metà" \
    "informe.nadie=Nessuno, per ora." \
    "informe.frecuentes=Gli errori più frequenti della classe" \
    "informe.semanas=Divisioni ogni settimana (tratteggio: lasciate)" \
    "informe.porcentaje=Divisioni senza errori ogni settimana, in %" \
    "informe.tiposemana=Cifre sbagliate per tipo, ogni settimana" \
    "informe.metodos=Metodo:" \
    "informe.ultimas=Ultime divisioni" \
    "informe.dejada=lasciata" \
    "informe.bien=senza errori" \
    "informe.mal={n, plural, one {# cifra sbagliata} other {# cifre sbagliate}}" \
    "informe.total=Finite: {t}. Lasciate: {l}. Senza errori: {s}." \
    "informe.k.grande=Quoziente troppo grande" \
    "informe.k.pequeno=Quoziente troppo piccolo" \
    "informe.k.cero=Zero dimenticato" \
    "informe.k.resta=Sottraendo" \
    "informe.k.baja=Abbassando" \
    "informe.k.nada=Nessuna cifra qui" \
    "informe.k.producto=Moltiplicando"
