# SPDX-License-Identifier: GPL-3.0-or-later
# German, sourced by tools/make-texts; in the Grundschule (grades 3 and 4), "schriftliche
# Division": Dividend, Divisor, Ergebnis, Rest, "Wie oft passt 13 in 84?", "hole die 5
# herunter"; the child is spoken to as "du". The signs are the schoolbooks': · for times, : for
# divided by, − for minus; quotes „ “; a no-break space before %. A full sentence after a colon
# starts with a capital, as German writes it. The class report writes a kind of mistake ({k}) in
# lower case after a name: those words (informe.k.*) hold no noun, which would lose its capital.
write_lines "$out/ayuda.txt" \
    "Neue Zufallsaufgabe mit gleich vielen Ziffern" \
    "Eine Ziffer mehr für den Dividenden" \
    "Eine Ziffer mehr für den Divisor" \
    "Schau dir die Aufgaben an, die du schon fertig gerechnet hast" \
    "Los geht’s! Fang an, die Aufgabe zu rechnen"

write_lines "$out/mensajebienmal.txt" \
    "Super! Du hast alles richtig gerechnet." \
    "Fertig. Falsche Ziffern: " \
    "OK" \
    "{D} geteilt durch {d} ist {q}, {n, plural, =0 {ohne Rest} other {Rest #}}." \
    "Falsche Ziffern: {n}"

write_lines "$out/accesible.txt" \
    "Kästchenfeld der Aufgabe" \
    "Zeile" \
    "Spalte" \
    "leer" \
    "richtig" \
    "falsch" \
    "verbessert" \
    "Dividend" \
    "Divisor" \
    "vorige Aufgabe" \
    "nächste Aufgabe" \
    "geteilt durch" \
    "Repartix: Drücke die Eingabetaste oder die Leertaste, um anzufangen" \
    "Ergebnis" \
    "Rest" \
    "heruntergeholte Ziffer" \
    "Produkt" \
    "Differenz" \
    "fehlt" \
    "Lösung" \
    "{n} Ziffer des Ergebnisses" \
    "erste, zweite, dritte, vierte, fünfte, sechste, siebte, achte" \
    "noch zu schreiben" \
    "noch zu verbessern" \
    "mal" \
    "minus" \
    "ist" \
    "Aufgabe {i} von {t}: {D} geteilt durch {d}, {n, plural, =0 {keine falsche Ziffer} one {# falsche Ziffer} other {# falsche Ziffern}}"

write_lines "$out/cuaderno.txt" \
    "Repartix: Heft für Geteiltaufgaben" \
    "Heft für Geteiltaufgaben" \
    "Fertige Aufgaben:" \
    "Ohne eine falsche Ziffer:" \
    "Falsche Ziffern in jeder Aufgabe, in der Reihenfolge, in der sie gerechnet wurden" \
    "Fertig um" \
    "de_DE" \
    "Aufgaben jeder Woche; in Schwarz die ohne falsche Ziffer" \
    "Woche vom" \
    "Ohne Fehler" \
    "{n} %" \
    "Noch keine früheren Aufgaben aufgezeichnet."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Hinweise, die eine falsche Ziffer erklären. Format: Schlüssel=Text" \
    "# Zahlen: {d} Divisor, {P} was in diesem Schritt geteilt wird, {q} Ziffer des Ergebnisses," \
    "# {qd} = q · d, {r} Rest, {R} Rest mit seinen Nullen davor, {w} geschriebene Ziffer," \
    "# {wd} = w · d, {wr} = P − w · d, {e} Ziffer des Kästchens, {b} heruntergeholte Ziffer, {n} wie viele." \
    "# Rechenweg, den die Schulen zuerst lehren: abreviado (die Minusaufgaben im Kopf), restas (jede Minusaufgabe aufgeschrieben), english (der Divisor links, das Ergebnis über dem Dividenden, wie in englischsprachigen Schulen) oder casita (wie english, aber nur die Reste unter dem Dividenden, wie in den Schulen Mexikos)." \
    "metodo=restas" \
    "# metodo.<Land>: der Rechenweg der Schulen eines Landes, das einen anderen lehrt (metodo.MX=casita), das Land in Großbuchstaben, wie die Sprache des Desktops es nennt (es_MX)." \
    "# Ergebnis: Frage, Grund (zu groß, zu klein, null), Tipp der Hilfe, gelöster Schritt." \
    "cociente.pregunta=Wie oft passt {d} in {P}?" \
    "cociente.grande={w} · {d} = {wd}, das ist mehr als {P}: zu viel." \
    "cociente.pequeno={w} · {d} = {wd} und {P} − {wd} = {wr}: {d} passt {n, plural, one {noch einmal} other {noch mehrmals}} in {wr}." \
    "cociente.cero={P} ist kleiner als {d}: {d} passt kein einziges Mal hinein." \
    "cociente.pista=Suche die größte Zahl, die mal {d} nicht mehr als {P} ergibt." \
    "cociente.paso={q} · {d} = {qd} und {P} − {qd} = {r}: {d} passt {q}-mal in {P}." \
    "cociente.cero.paso={d} passt nicht in {P}: Schreibe 0 ins Ergebnis und hole die nächste Ziffer herunter." \
    "cociente.cero.ultimo={d} passt nicht in {P}: Ins Ergebnis kommt eine 0." \
    "# Rest: Frage, Frage nach einer Null davor, Grund, gelöster Schritt." \
    "resta.pregunta=Wie viel fehlt von {q} · {d} bis {P}?" \
    "resta.cero.pregunta=Wie viel fehlt von {qd} bis {P}? Der Rest füllt alle seine Kästchen: Auch die Nullen davor werden geschrieben." \
    "resta.razon={q} · {d} = {qd}. Der Rest ist das, was von {qd} bis {P} fehlt." \
    "resta.paso={P} − {qd} = {r}: Hier kommt eine {e} hin." \
    "resta.cero.paso={P} − {qd} = {r}; vor die {r} kommt in dieses Kästchen eine {e}." \
    "restas.pregunta=Wie viel ist {P} − {qd}?" \
    "# Minusaufgaben mit Übertrag, Spalte für Spalte: resta.manera, compensacion (oben 10 dazu und 1 zur nächsten Ziffer unten: „1 Übertrag“) oder descomposicion (1 von der nächsten Ziffer oben holen: „entbündeln“); {t} und {b} Ziffern oben und unten, {ta} und {ba} dieselben nach dem Übertrag, {tc} die obere mit der 10, {x} die Ziffer des Rests, {paso} die Minusaufgabe der Spalte." \
    "resta.manera=compensacion" \
    "resta.columna={tc} − {ba} = {x}." \
    "resta.compensacion.presta={ta} − {ba} geht nicht: {tc} − {ba} = {x}, und unten in die nächste Spalte kommt 1 als Übertrag." \
    "resta.compensacion.llevada=Mit dem Übertrag: {b} und 1 sind {ba}. {paso}" \
    "resta.compensacion.olvido=Du hast den Übertrag vergessen: {b} und 1 sind {ba}. {paso}" \
    "resta.descomposicion.presta={ta} − {ba} geht nicht: Wir holen 1 von der Ziffer links und entbündeln, {tc} − {ba} = {x}." \
    "resta.descomposicion.llevada=Die {t} hat 1 abgegeben und ist jetzt eine {ta}. {paso}" \
    "resta.descomposicion.olvido=Das Entbündeln fehlt: Die {t} hat 1 abgegeben und ist jetzt eine {ta}. {paso}" \
    "# Aufgeschriebene Minusaufgaben: die Minusaufgabe jedes Schritts; die Malaufgabe: Frage, Grund in Teilen ab den Einern ({c} Ziffer des Divisors, {p} = q · c, {l} der Übertrag, {s} = p + l; ein Teil nach dem ersten beginnt mit „; “), gelöster Schritt." \
    "producto.pregunta=Wie viel ist {q} · {d}?" \
    "producto.parte={q} · {c} = {p}" \
    "producto.sigue=; {q} · {c} = {p}" \
    "producto.sigue.lleva=; {q} · {c} = {p}, und die gemerkte {l} dazu sind {s}" \
    "producto.llevo=, merke {l}" \
    "producto.razon={partes}: {q} · {d} = {qd}." \
    "producto.razon.cifra={q} · {d} = {qd}: Die {qd} wird unter die {P} geschrieben, Einer unter Einer." \
    "producto.paso={q} · {d} = {qd}: Hier kommt eine {e} hin." \
    "# Ziffer, die heruntergeholt wird." \
    "baja.pregunta=Hole die nächste Ziffer des Dividenden herunter." \
    "baja.razon=Wir holen die Ziffer des Dividenden herunter, die oben in derselben Spalte steht." \
    "baja.paso=Hole die {b} herunter: Hier kommt eine {b} hin." \
    "# Kästchen, in das keine Ziffer gehört." \
    "nada.sigue=Hier gehört keine Ziffer hin: Die Aufgabe geht im markierten Kästchen weiter." \
    "nada.fin=Hier gehört keine Ziffer hin: Die Aufgabe ist schon fertig." \
    "# Leere Kästchen, wenn jede Zeile schon ihre letzte Ziffer hat." \
    "faltan={n, plural, one {Es fehlt noch eine Ziffer, im markierten Kästchen.} other {Es fehlen noch # Ziffern, in den markierten Kästchen.}}" \
    "faltan.ceros=Auch die Nullen davor werden geschrieben." \
    "# Hilfeknopf (Taste F1 oder ?): Text des Knopfes, sein Tipp und die Hilfe bei fertiger Aufgabe; F3 wiederholt den letzten Hinweis und zählt nicht." \
    "ayuda.fin=Die Aufgabe ist schon fertig." \
    "ayuda.boton=?" \
    "ayuda.consejo=Was mache ich jetzt? (F1)" \
    "ayuda.repetir=F3: den letzten Hinweis noch einmal hören, ohne dass er als Hilfe zählt" \
    "ayuda.sinnota=Es gibt noch keinen Hinweis." \
    "ayuda.lista=Die nächste Aufgabe aus der Liste der Lehrkraft (ejercicios/lista.txt)" \
    "# Fehlerarten, für das Heft: „2 beim Minusrechnen, 1 Ergebnisziffer zu groß“." \
    "tipo.grande={n, plural, one {# Ergebnisziffer zu groß} other {# Ergebnisziffern zu groß}}" \
    "tipo.pequeno={n, plural, one {# Ergebnisziffer zu klein} other {# Ergebnisziffern zu klein}}" \
    "tipo.cero={n, plural, one {# vergessene Null im Ergebnis} other {# vergessene Nullen im Ergebnis}}" \
    "tipo.resta=beim Minusrechnen" \
    "tipo.baja=beim Herunterholen einer Ziffer" \
    "tipo.nada=wo keine Ziffer hingehört" \
    "tipo.producto=beim Malrechnen" \
    "cuaderno.ayuda={n, plural, one {einmal} other {#-mal}} Hilfe geholt" \
    "cuaderno.pasos={n, plural, one {# gelösten Schritt angesehen} other {# gelöste Schritte angesehen}}" \
    "cuaderno.totales=Fehler dieser Übungsrunde nach Art:" \
    "cuaderno.sinfallos=kein Fehler" \
    "# Heft: der Rechenweg der Aufgaben, auf der ersten Seite („Rechenweg: Division mit aufgeschriebenen Minusaufgaben“)." \
    "cuaderno.metodo=Rechenweg:" \
    "cuaderno.metodo.abreviado=verkürzte Division, die Minusaufgaben im Kopf gerechnet" \
    "cuaderno.metodo.restas=Division mit aufgeschriebenen Minusaufgaben" \
    "# Heft: abgebrochene Aufgabe; Meldungen beim Abbrechen und zu abgelehnten Aufgaben: {m} Grund, {D} Dividend, {d} Divisor, {n} wie viele, {l} Zeile." \
    "cuaderno.dejadas=Nicht zu Ende gerechnet:" \
    "cuaderno.dejada=Abgebrochen um" \
    "aviso.dejar=Willst du diese Aufgabe abbrechen? Drücke noch einmal zum Abbrechen; schreibe eine Ziffer zum Weiterrechnen" \
    "aviso.dejada=Nicht zu Ende gerechnet; in Grau die Ziffern, die noch fehlten" \
    "aviso.dejada.tablero=Abgebrochene Aufgabe: So wird sie fertig gerechnet" \
    "aviso.cambiada={m}; jetzt kommt {D} : {d}" \
    "aviso.lista=Liste der Lehrkraft (ejercicios/lista.txt): {n, plural, one {Zeile {l} wird übersprungen} other {# Zeilen werden übersprungen, die erste ist Zeile {l}}}. {m}" \
    "aviso.lista.ninguna=Keine Zeile der Liste kann beginnen: Die neuen Aufgaben kommen nach Zufall." \
    "aviso.no_son_dos_numeros=Das sind keine zwei Zahlen für Dividend und Divisor" \
    "aviso.mas_de_8_cifras=Eine Zahl hat mehr als 8 Ziffern" \
    "aviso.dividendo_pequeno=Der Dividend muss 2 oder größer sein" \
    "aviso.divisor_pequeno=Der Divisor muss 2 oder größer sein" \
    "aviso.divisor_no_menor=Der Divisor muss kleiner als der Dividend sein" \
    "aviso.puntos=Die Punkte stehen an der falschen Stelle: Nach je drei Ziffern kommt ein Punkt (12.345)" \
    "aviso.demasiadas_filas=Mit aufgeschriebenen Minusaufgaben passt diese Aufgabe nicht auf die Tafel" \
    "titulo.version=VERSION 2.0" \
    "titulo.programa=Programm zum Üben der schriftlichen Division" \
    "titulo.gratuito=Freie Software" \
    "titulo.resolucion=Mindestauflösung 800 × 600" \
    "titulo.equipo=Gemacht vom Repartix-Team" \
    "titulo.alumnos=Repartix: Wähle deinen Namen mit der Tabulatortaste oder den Pfeiltasten und drücke die Eingabetaste" \
    "# Rechenweg english (wie in englischsprachigen Schulen: der Divisor links, das Ergebnis über dem Dividenden): Hinweise mit seinen Wörtern; der Name des Rechenwegs im Heft." \
    "english.cociente.paso={q} · {d} = {qd} und {P} − {qd} = {r}: {d} passt {q}-mal in {P}." \
    "english.restas.pregunta=Ziehe ab: {P} − {qd}" \
    "english.resta.razon={q} · {d} = {qd}. Ziehe ab: {P} − {qd}." \
    "english.resta.paso={P} − {qd} = {r}: Hier kommt eine {e} hin." \
    "english.producto.pregunta=Wie viel ist {q} · {d}?" \
    "english.producto.paso={q} · {d} = {qd}: Hier kommt eine {e} hin." \
    "english.baja.razon=Die nächste Ziffer des Dividenden, unter dem Strich, kommt herunter in dieselbe Spalte." \
    "english.baja.paso=Hole die {b} herunter: Hier kommt eine {b} hin." \
    "english.aviso.demasiadas_filas=Wie in englischen Schulen geschrieben, passt diese Aufgabe nicht auf die Tafel" \
    "cuaderno.metodo.english=Division wie in englischen Schulen, das Ergebnis über dem Dividenden" \
    "# Rechenweg casita (wie in den Schulen Mexikos: der Divisor links, das Ergebnis über dem Dividenden, darunter nur die Reste): Hinweise mit seinen Worten; sein Name im Heft." \
    "casita.cociente.paso={q} · {d} = {qd} und {P} − {qd} = {r}: Es ist eine {q}, über dem Häuschen, in der Spalte der letzten Ziffer von {P}." \
    "casita.cociente.cero.paso={d} passt nicht in {P}: Schreib eine 0 über das Häuschen, über die gerade heruntergeholte Ziffer, und hole die nächste herunter." \
    "casita.baja.razon=Die nächste Ziffer des Dividenden, im Häuschen, kommt herunter in dieselbe Spalte." \
    "cuaderno.metodo.casita=Division im „Häuschen“ wie in Mexiko, das Ergebnis über dem Dividenden, darunter nur die Reste" \
    "# Was eine aus dem Verlauf des Kindes gewählte Aufgabe übt, im Hinweis zu Beginn; der Schlüssel nennt den Schritt wie die Spalte practica des Verlaufs." \
    "practica.cero=Zum Üben: eine Null mitten im Ergebnis" \
    "practica.estimar=Zum Üben: ein Divisor, der beim Schätzen jeder Ziffer täuscht" \
    "practica.restar=Zum Üben: Minusaufgaben mit Übertrag" \
    "practica.bajar=Zum Üben: eine Ziffer herunterholen, wenn der Divisor noch nicht passt" \
    "practica.primera_cifra=Zum Üben: wohin die erste Ziffer des Ergebnisses kommt" \
    "practica.tablas=Zum Üben: das Einmaleins mit 6, 7, 8 und 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Klassenbericht (repartix --report): Schlüssel=Text; {a} {b} Tage, {p} Kind, {k} Fehlerart, {n} {t} {l} {s} Anzahlen." \
    "informe.pdf=Repartix: Klassenbericht" \
    "informe.titulo=Klassenbericht" \
    "informe.periodo=Zeitraum: {a} bis {b}" \
    "informe.alumno=Kind" \
    "informe.terminadas=Fertig" \
    "informe.dejadas=Abgebrochen" \
    "informe.sinfallos=Ohne Fehler" \
    "informe.tendencia=Entwicklung" \
    "informe.mejor=besser" \
    "informe.igual=gleich" \
    "informe.peor=schlechter" \
    "informe.pocas=zu wenige" \
    "informe.tipos=Falsche Ziffern nach Art: die Anzahl in jedem Kästchen, je dunkler, desto mehr" \
    "informe.regla=Entwicklung: die letzten zwei Wochen gegenüber den zwei davor (ab 15 Prozentpunkten; zu wenige: unter 3 Aufgaben). Hilfe: 3 der letzten 5 Aufgaben abgebrochen oder mit Fehlern." \
    "informe.ayuda=Brauchen jetzt Hilfe" \
    "informe.ayuda.tipo={p}: oft {k}" \
    "informe.ayuda.deja={p}: bricht Aufgaben ab" \
    "informe.nadie=Niemand, im Moment." \
    "informe.frecuentes=Die häufigsten Fehler der Klasse" \
    "informe.semanas=Aufgaben pro Woche (schraffiert: abgebrochen)" \
    "informe.porcentaje=Aufgaben ohne Fehler pro Woche, in %" \
    "informe.tiposemana=Falsche Ziffern nach Art, pro Woche" \
    "informe.metodos=Rechenweg:" \
    "informe.ultimas=Letzte Aufgaben" \
    "informe.dejada=abgebrochen" \
    "informe.bien=ohne Fehler" \
    "informe.mal={n, plural, one {# falsche Ziffer} other {# falsche Ziffern}}" \
    "informe.total=Fertig: {t}. Abgebrochen: {l}. Ohne Fehler: {s}." \
    "informe.k.grande=Zu groß geschätzt" \
    "informe.k.pequeno=Zu klein geschätzt" \
    "informe.k.cero=0 vergessen" \
    "informe.k.resta=Falsch abgezogen" \
    "informe.k.baja=Falsch heruntergeholt" \
    "informe.k.nada=Zu viel geschrieben" \
    "informe.k.producto=Falsch malgenommen"
