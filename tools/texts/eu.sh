# SPDX-License-Identifier: GPL-3.0-or-later
# Basque, sourced by tools/make-texts; in class: zatikizuna, zatitzailea, zatidura, hondarra,
# "zenbat aldiz sartzen da 7 45ean?".
write_lines "$out/ayuda.txt" \
    "Zatiketa berria ausaz, zifra kopuru berarekin" \
    "Gehitu zifra bat zatikizunari" \
    "Gehitu zifra bat zatitzaileari" \
    "Begiratu amaitu dituzun zatiketak" \
    "Ekin! Hasi zatiketa egiten"

write_lines "$out/mensajebienmal.txt" \
    "Oso ondo! Zatiketa akatsik gabe egin duzu." \
    "Amaitu duzu. Zifra okerrak: " \
    "Ados" \
    "{D} zati {d} {q} da, eta hondarra {n}." \
    "Zifra okerrak: {n}"

write_lines "$out/accesible.txt" \
    "Zatiketaren laukia" \
    "errenkada" \
    "zutabea" \
    "hutsik" \
    "zuzena" \
    "okerra" \
    "zuzendua" \
    "zatikizuna" \
    "zatitzailea" \
    "aurreko zatiketa" \
    "hurrengo zatiketa" \
    "zati" \
    "Repartix: sakatu Sartu tekla edo zuriune-barra hasteko" \
    "zatidura" \
    "hondarra" \
    "jaitsitako zifra" \
    "biderkadura" \
    "kenketa" \
    "falta da" \
    "soluzioa" \
    "zatiduraren {n} zifra" \
    "lehen, bigarren, hirugarren, laugarren, bosgarren, seigarren, zazpigarren, zortzigarren" \
    "idazteko" \
    "zuzentzeko" \
    "bider" \
    "ken" \
    "berdin" \
    "{t} zatiketatik {i}.a: {D} zati {d}, {n, plural, =0 {zifra okerrik gabe} other {# zifra oker}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: zatiketen koadernoa" \
    "Zatiketen koadernoa" \
    "Amaitutako zatiketak:" \
    "Zifra okerrik gabe:" \
    "Zifra okerrak zatiketa bakoitzean, egin ziren ordenan" \
    "Amaiera-ordua:" \
    "eu_ES" \
    "Aste bakoitzeko zatiketak; beltzez, zifra okerrik gabekoak" \
    "Astearen hasiera" \
    "Akatsik gabe" \
    "% {n}" \
    "Oraindik ez dago aurreko zatiketarik erregistroan."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Zifra oker bat azaltzen duten oharrak. Formatua: gakoa=testua" \
    "# Zenbakiak: {d} zatitzailea, {P} urrats horretan zatitzen dena, {q} zatiduraren zifra," \
    "# {qd} = q x d, {r} hondarra, {R} hondarra aurreko zeroekin, {w} idatzitako zifra," \
    "# {wd} = w x d, {wr} = P - w x d, {e} laukiko zifra, {b} jaisten den zifra, {n} zenbat." \
    "# Eskolan lehenengo irakasten den zatitzeko metodoa: abreviado (kenketak buruz egiten dira), restas (kenketak idatzi egiten dira), english (zatitzailea ezkerrean eta zatidura zatikizunaren gainean, ingelesez hitz egiten duten eskoletan bezala) edo casita (zatitzailea eta zatidura english metodoan bezala, eta hondarrak bakarrik behean, Mexikoko eskoletan bezala)." \
    "metodo=abreviado" \
    "# metodo.<herrialdea>: beste bat irakasten duen herrialde bateko eskoletako metodoa (metodo.MX=casita), herrialdea letra larriz, mahaigaineko hizkuntzak izendatzen duen bezala (es_MX)." \
    "# Zatidura: galdera, arrazoia (pasatu, laburregi, zero), laguntzaren pista, urrats ebatzia." \
    "cociente.pregunta=Zenbat aldiz sartzen da {d} zenbakia {P} zenbakian?" \
    "cociente.grande={w} x {d} = {wd}, eta hori {P} baino handiagoa da: pasatu gara." \
    "cociente.pequeno={w} x {d} = {wd}, eta {P} ken {wd} = {wr}: {d} zenbakia {wr} zenbakian {n, plural, one {behin sartzen da oraindik} other {behin baino gehiagotan sartzen da}}." \
    "cociente.cero={P} zenbakia {d} baino txikiagoa da: {d} zenbakia ez da behin ere sartzen." \
    "cociente.pista=Bilatu {d} zenbakiaz biderkatuta {P} gainditzen ez duen zenbakirik handiena." \
    "cociente.paso={q} x {d} = {qd}, eta {P} ken {qd} = {r}: {q} da." \
    "cociente.cero.paso={d} zenbakia ez da {P} zenbakian sartzen: zatiduran 0 jartzen dugu eta hurrengo zifra jaisten dugu." \
    "cociente.cero.ultimo={d} zenbakia ez da {P} zenbakian sartzen: zatiduran 0 bat doa." \
    "# Hondarra: galdera, aurreko zero baten galdera, arrazoia, urrats ebatzia." \
    "resta.pregunta=Lehenik {q} x {d}: zenbat falta da {P} arte?" \
    "resta.cero.pregunta=Zenbat falta da {qd} zenbakitik {P} arte? Geratzen denak bere lauki guztiak betetzen ditu: aurreko zeroak ere idazten dira." \
    "resta.razon={q} x {d} = {qd}. Geratzen dena {P} ken {qd} da." \
    "resta.paso={P} ken {qd} = {r}: hemen {e} bat doa." \
    "resta.cero.paso={P} ken {qd} = {r}; {r} zenbakiaren aurrean, lauki honetan, {e} bat doa." \
    "restas.pregunta=Zenbat da {P} - {qd}?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=compensacion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta={ta} - {ba} ezin da: {tc} - {ba} = {x}, eta 1 eraman." \
    "resta.compensacion.llevada=1 eramaten nuen: {b} gehi 1, {ba}. {paso}" \
    "resta.compensacion.olvido=Eramandako 1a falta da: {b} gehi 1, {ba}. {paso}" \
    "resta.descomposicion.presta={ta} - {ba} ezin da: ezkerreko zifrari 1 eskatzen diogu, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada={t} zenbakiak 1 utzi du, eta orain {ta} da. {paso}" \
    "resta.descomposicion.olvido=Mailegua falta da: {t} zenbakiak 1 utzi du, eta orain {ta} da. {paso}" \
    "# Kenketa idatziak: urrats bakoitzeko kenketa; biderketa: galdera, arrazoia zatika unitateetatik ({c} zatitzailearen zifra, {p} = q x c, {l} eramandakoa, {s} = p + l; lehenaren ondorengo zatia «; » hasten da), urrats ebatzia." \
    "producto.pregunta=Zenbat da {q} x {d}?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue=; {q} x {c} = {p}" \
    "producto.sigue.lleva=; {q} x {c} = {p}, gehi eramandako {l}, {s}" \
    "producto.llevo=, {l} eraman" \
    "producto.razon={partes}: {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd}: {qd} zenbakia {P} zenbakiaren azpian idazten da, unitateak unitateen azpian." \
    "producto.paso={q} x {d} = {qd}: hemen {e} bat doa." \
    "# Jaisten den zifra." \
    "baja.pregunta=Jaitsi zatikizunaren hurrengo zifra." \
    "baja.razon=Zatikizunean goian, zutabe berean, dagoen zifra jaisten dugu." \
    "baja.paso={b} zifra jaisten dugu: hemen {b} bat doa." \
    "# Zifrarik ez doan laukia." \
    "nada.sigue=Hemen ez doa zifrarik: zatiketak markatutako laukian jarraitzen du." \
    "nada.fin=Hemen ez doa zifrarik: zatiketa osatuta dago." \
    "# Lauki hutsak, errenkada guztiek azken zifra dutenean." \
    "faltan={n, plural, one {Zifra bat falta da idazteko: markatuta dago.} other {# zifra falta dira idazteko: markatuta daude.}}" \
    "faltan.ceros=Aurreko zeroak ere idazten dira." \
    "# Laguntza botoia (F1 tekla edo ?): botoiaren testua, haren aholkua eta laguntza zatiketa amaitutakoan; F3 teklak azken oharra errepikatzen du eta ez da laguntzatzat hartzen." \
    "ayuda.fin=Zatiketa osatuta dago." \
    "ayuda.boton=?" \
    "ayuda.consejo=Zer egin behar dut orain? (F1)" \
    "ayuda.repetir=F3: azken oharra berriro entzun, laguntzatzat hartu gabe" \
    "ayuda.sinnota=Oraindik ez dago oharrik." \
    "ayuda.lista=Irakaslearen zerrendako hurrengo zatiketa (ejercicios/lista.txt)" \
    "# Akats motak, koadernorako: «2 kentzean, 1 zatidura handiegia»." \
    "tipo.grande={n, plural, one {# zatidura handiegia} other {# zatidura handiegi}}" \
    "tipo.pequeno={n, plural, one {# zatidura txikiegia} other {# zatidura txikiegi}}" \
    "tipo.cero={n, plural, one {zatiduran ahaztutako # zeroa} other {zatiduran ahaztutako # zero}}" \
    "tipo.resta=kentzean" \
    "tipo.baja=zifra bat jaistean" \
    "tipo.nada=zifrarik ez doan lekuan" \
    "tipo.producto=biderkatzean" \
    "cuaderno.ayuda=laguntza {n} aldiz eskatua" \
    "cuaderno.pasos={n, plural, one {# urrats ebatzi ikusia} other {# urrats ebatzi ikusiak}}" \
    "cuaderno.totales=Saioko akatsak, motaka:" \
    "cuaderno.sinfallos=akatsik ez" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Metodoa:" \
    "cuaderno.metodo.abreviado=zatiketa laburtua, kenketak buruz eginda" \
    "cuaderno.metodo.restas=zatiketa, kenketak idatzita" \
    "# Koadernoa: utzitako zatiketa; irteeraren eta baztertutako ariketen oharrak: {m} zergatia, {D} zatikizuna, {d} zatitzailea, {n} zenbat, {l} lerroa." \
    "cuaderno.dejadas=Amaitu gabe utzitakoak:" \
    "cuaderno.dejada=Utzia, ordua:" \
    "aviso.dejar=Zatiketa hau utzi nahi duzu? Sakatu berriro uzteko; idatzi zifra bat jarraitzeko" \
    "aviso.dejada=Amaitu gabe utzia; grisez, falta ziren zifrak" \
    "aviso.dejada.tablero=Zatiketa utzita: honela amaitzen da" \
    "aviso.cambiada={m}; {D} : {d} hasten da" \
    "aviso.lista=Irakaslearen zerrenda (ejercicios/lista.txt): {n, plural, one {lerro bat saltatu da, {l}.a} other {# lerro saltatu dira; lehenengoa, {l}.a}}. {m}" \
    "aviso.lista.ninguna=Zerrendako lerro batek ere ezin du hasi: zatiketa berriak ausazkoak dira." \
    "aviso.no_son_dos_numeros=Ez dira zatikizun bat eta zatitzaile bat" \
    "aviso.mas_de_8_cifras=Zenbaki batek 8 zifra baino gehiago ditu" \
    "aviso.dividendo_pequeno=Zatikizunak 2 edo gehiago izan behar du" \
    "aviso.divisor_pequeno=Zatitzaileak 2 edo gehiago izan behar du" \
    "aviso.divisor_no_menor=Zatitzaileak zatikizuna baino txikiagoa izan behar du" \
    "aviso.puntos=Puntuak ez daude bere lekuan: hiru zifratik behin doaz (12.345)" \
    "aviso.demasiadas_filas=Kenketa idatziekin, zatiketa hau ez da arbelean sartzen" \
    "titulo.version=2.0 BERTSIOA" \
    "titulo.programa=Zatiketa lantzeko programa" \
    "titulo.gratuito=Doako softwarea" \
    "titulo.resolucion=Gutxieneko bereizmena: 800x600" \
    "titulo.equipo=Repartix taldeak egina" \
    "titulo.alumnos=Repartix: aukeratu zure izena tabuladorearekin edo geziekin, eta sakatu Sartu" \
    "# english metodoa (ingelesez hitz egiten duten eskoletakoa: zatitzailea ezkerrean, zatidura zatikizunaren gainean): bere hitzetako oharrak; metodoaren izena koadernoan." \
    "english.cociente.paso={q} x {d} = {qd} eta {P} - {qd} = {r}: {q} da." \
    "english.restas.pregunta=Kendu: {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Kendu: {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r}: hemen {e} doa." \
    "english.producto.pregunta=Zenbat da {q} x {d}?" \
    "english.producto.paso={q} x {d} = {qd}: hemen {e} doa." \
    "english.baja.razon=Zatikizunaren hurrengo zifra jaisten dugu, marraren azpikoa, zutabe berean." \
    "english.baja.paso=Jaitsi {b}: hemen {b} doa." \
    "english.aviso.demasiadas_filas=Eskola ingelesetan bezala idatzita, zatiketa hau ez da arbelean sartzen" \
    "cuaderno.metodo.english=zatiketa luzea eskola ingelesetan bezala, zatidura zatikizunaren gainean" \
    "# casita metodoa (Mexikoko eskoletakoa: zatitzailea ezkerrean, zatidura zatikizunaren gainean eta hondarrak bakarrik behean): bere hitzetako oharrak; metodoaren izena koadernoan." \
    "casita.cociente.paso={q} x {d} = {qd}, eta {P} ken {qd} = {r}: {q} da, etxetxoaren gainean, {P} zenbakiaren azken zifraren zutabean." \
    "casita.cociente.cero.paso={d} zenbakia ez da {P} zenbakian sartzen: etxetxoaren gainean 0 jartzen dugu, jaitsi berri dugun zifraren gainean, eta hurrengoa jaisten dugu." \
    "casita.baja.razon=Zatikizunaren hurrengo zifra jaisten dugu, etxetxoaren barrukoa, zutabe berean." \
    "cuaderno.metodo.casita=etxetxo zatiketa Mexikon bezala, zatidura zatikizunaren gainean eta hondarrak bakarrik behean" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Praktikatzeko: zero bat zatiduraren barruan" \
    "practica.estimar=Praktikatzeko: zifra bakoitza kalkulatzean engainatzen duen zatitzailea" \
    "practica.restar=Praktikatzeko: eramanekin egiten diren kenketak" \
    "practica.bajar=Praktikatzeko: zifra bat jaitsi eta oraindik ez sartzea" \
    "practica.primera_cifra=Praktikatzeko: zatiduraren lehen zifra non doan" \
    "practica.tablas=Praktikatzeko: 6tik 9rako biderketa-taulak"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix: gelaren txostena" \
    "informe.titulo=Gelaren txostena" \
    "informe.periodo=Epea: {a} - {b}" \
    "informe.alumno=Ikaslea" \
    "informe.terminadas=Amaituak" \
    "informe.dejadas=Utziak" \
    "informe.sinfallos=Akatsik gabe" \
    "informe.tendencia=Joera" \
    "informe.mejor=hobeto" \
    "informe.igual=berdin" \
    "informe.peor=okerrago" \
    "informe.pocas=gutxi" \
    "informe.tipos=Zifra okerrak motaka: zenbakia laukitxo bakoitzean, zenbat eta gehiago, ilunago" \
    "informe.regla=Joera: azken bi asteak aurreko biekin alderatuta (15 puntu edo gehiago; gutxi: 3 zatiketa baino gutxiago). Laguntza: azken 5 zatiketetatik 3 utziak edo akatsekin." \
    "informe.ayuda=Laguntza behar dute orain" \
    "informe.ayuda.tipo={p}: {k} du oztopo" \
    "informe.ayuda.deja={p}: zatiketak amaitu gabe uzten ditu" \
    "informe.nadie=Inor ez, oraingoz." \
    "informe.frecuentes=Gelako akats ohikoenak" \
    "informe.semanas=Zatiketak astero (marratua: utziak)" \
    "informe.porcentaje=Akatsik gabeko zatiketak astero, %" \
    "informe.tiposemana=Zifra okerrak motaka, astero" \
    "informe.metodos=Metodoa:" \
    "informe.ultimas=Azken zatiketak" \
    "informe.dejada=utzia" \
    "informe.bien=akatsik gabe" \
    "informe.mal={n, plural, one {zifra oker #} other {# zifra oker}}" \
    "informe.total=Amaituak: {t}. Utziak: {l}. Akatsik gabe: {s}." \
    "informe.k.grande=Zatidura handiegia" \
    "informe.k.pequeno=Zatidura txikiegia" \
    "informe.k.cero=Zeroa ahaztuta" \
    "informe.k.resta=Kentzean" \
    "informe.k.baja=Jaistean" \
    "informe.k.nada=Zifrarik ez" \
    "informe.k.producto=Biderkatzean"
