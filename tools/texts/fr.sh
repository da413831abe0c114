# SPDX-License-Identifier: GPL-3.0-or-later
# French, sourced by tools/make-texts; in class, the "division posée": dividende, diviseur,
# quotient, reste, "en 45, combien de fois 7 ?". A no-break space goes before ! ? : as French
# typesetting wants, so that the sign never starts a line.
write_lines "$out/ayuda.txt" \
    "Nouvelle division au hasard, avec le même nombre de chiffres" \
    "Ajoute un chiffre au dividende" \
    "Ajoute un chiffre au diviseur" \
    "Regarde les divisions que tu as déjà terminées" \
    "C'est parti ! Commence à poser la division"

write_lines "$out/mensajebienmal.txt" \
    "Bravo ! Tu as réussi la division sans erreur." \
    "C'est fini. Chiffres faux : " \
    "OK" \
    "{D} divisé par {d} égale {q}, reste {n}." \
    "Chiffres faux : {n}"

write_lines "$out/accesible.txt" \
    "Quadrillage de la division" \
    "ligne" \
    "colonne" \
    "vide" \
    "juste" \
    "faux" \
    "corrigé" \
    "dividende" \
    "diviseur" \
    "division précédente" \
    "division suivante" \
    "divisé par" \
    "Repartix : appuie sur Entrée ou sur la barre d'espace pour commencer" \
    "quotient" \
    "reste" \
    "chiffre abaissé" \
    "produit" \
    "soustraction" \
    "manquant" \
    "solution" \
    "{n} chiffre du quotient" \
    "premier, deuxième, troisième, quatrième, cinquième, sixième, septième, huitième" \
    "à écrire" \
    "à corriger" \
    "fois" \
    "moins" \
    "égale" \
    "division {i} sur {t} : {D} divisé par {d}, {n, plural, =0 {aucun chiffre faux} one {# chiffre faux} other {# chiffres faux}}"

write_lines "$out/cuaderno.txt" \
    "Repartix : cahier de divisions" \
    "Cahier de divisions" \
    "Divisions terminées :" \
    "Sans aucun chiffre faux :" \
    "Chiffres faux dans chaque division, dans l'ordre où elles ont été faites" \
    "Terminée à" \
    "fr_FR" \
    "Divisions de chaque semaine ; en noir, celles sans aucun chiffre faux" \
    "Semaine du" \
    "Sans erreur" \
    "{n} %" \
    "Pas encore de divisions antérieures dans le registre."

# The notes that explain a wrong digit, key=text, the numbers in braces as in the Spanish.
write_lines "$out/explicaciones.txt" \
    "# Notes qui expliquent un chiffre faux. Format : clé=texte" \
    "# Nombres : {d} diviseur, {P} ce qu'on divise à cette étape, {q} chiffre du quotient," \
    "# {qd} = q x d, {r} reste, {R} reste avec ses zéros devant, {w} chiffre écrit," \
    "# {wd} = w x d, {wr} = P - w x d, {e} chiffre de la case, {b} chiffre qu'on abaisse, {n} combien." \
    "# Méthode de division apprise d'abord à l'école : abreviado (les soustractions se font de tête), restas (les soustractions sont posées), english (le diviseur à gauche et le quotient au-dessus du dividende, comme dans les écoles anglophones) ou casita (le diviseur et le quotient comme english, et seuls les restes en dessous, comme dans les écoles du Mexique)." \
    "metodo=restas" \
    "# metodo.<pays> : la méthode des écoles d'un pays qui en enseigne une autre (metodo.MX=casita), le pays en majuscules comme le nomme la langue du bureau (es_MX)." \
    "# Quotient : question, raison (trop grand, trop petit, zéro), indice de l'aide, étape résolue." \
    "cociente.pregunta=En {P}, combien de fois {d} ?" \
    "cociente.grande={w} x {d} = {wd}, c'est plus que {P} : c'est trop." \
    "cociente.pequeno={w} x {d} = {wd} et {P} - {wd} = {wr} : dans {wr}, {d} va encore {n, plural, one {une fois} other {plusieurs fois}}." \
    "cociente.cero={P} est plus petit que {d} : {d} n'y va pas une seule fois." \
    "cociente.pista=Cherche le plus grand nombre qui, multiplié par {d}, ne dépasse pas {P}." \
    "cociente.paso={q} x {d} = {qd} et {P} - {qd} = {r} : c'est {q}." \
    "cociente.cero.paso=En {P}, {d} ne va pas : on écrit 0 au quotient et on abaisse le chiffre suivant." \
    "cociente.cero.ultimo=En {P}, {d} ne va pas : on écrit 0 au quotient." \
    "# Reste : question, question d'un zéro devant, raison, étape résolue." \
    "resta.pregunta=Combien faut-il ajouter à {q} x {d} pour arriver à {P} ?" \
    "resta.cero.pregunta=Combien faut-il ajouter à {qd} pour arriver à {P} ? Le reste remplit toutes ses cases : les zéros devant s'écrivent aussi." \
    "resta.razon={q} x {d} = {qd}. Le reste, c'est {P} moins {qd}." \
    "resta.paso={P} - {qd} = {r} : ici, on écrit {e}." \
    "resta.cero.paso={P} - {qd} = {r} ; devant le {r}, dans cette case, on écrit {e}." \
    "restas.pregunta=Combien font {P} - {qd} ?" \
    "# resta.manera: compensacion | descomposicion; {t} {b} top and bottom digits, {ta} {ba} after the borrow, {tc} the top with its 10, {x} the digit, {paso} the column." \
    "resta.manera=compensacion" \
    "resta.columna={tc} - {ba} = {x}." \
    "resta.compensacion.presta={ta} - {ba}, on ne peut pas : {tc} - {ba} = {x}, je retiens 1." \
    "resta.compensacion.llevada=J'avais retenu 1 : {b} plus 1, {ba}. {paso}" \
    "resta.compensacion.olvido=La retenue est oubliée : {b} plus 1, {ba}. {paso}" \
    "resta.descomposicion.presta={ta} - {ba}, on ne peut pas : on emprunte 1 au chiffre de gauche, {tc} - {ba} = {x}." \
    "resta.descomposicion.llevada=Le {t} a prêté 1, il vaut maintenant {ta}. {paso}" \
    "resta.descomposicion.olvido=L'emprunt est oublié : le {t} a prêté 1, il vaut maintenant {ta}. {paso}" \
    "# Soustractions écrites : la soustraction de chaque étape ; le produit : question, raison par parties depuis les unités ({c} chiffre du diviseur, {p} = q x c, {l} la retenue, {s} = p + l ; une partie après la première commence par « ; »), étape résolue." \
    "producto.pregunta=Combien font {q} x {d} ?" \
    "producto.parte={q} x {c} = {p}" \
    "producto.sigue= ; {q} x {c} = {p}" \
    "producto.sigue.lleva= ; {q} x {c} = {p}, plus {l} de retenue, {s}" \
    "producto.llevo=, je retiens {l}" \
    "producto.razon={partes} : {q} x {d} = {qd}." \
    "producto.razon.cifra={q} x {d} = {qd} : on écrit {qd} sous {P}, les unités sous les unités." \
    "producto.paso={q} x {d} = {qd} : ici, on écrit {e}." \
    "# Chiffre qu'on abaisse." \
    "baja.pregunta=Abaisse le chiffre suivant du dividende." \
    "baja.razon=On abaisse le chiffre du dividende qui est en haut, dans la même colonne." \
    "baja.paso=On abaisse le {b} : ici, on écrit {b}." \
    "# Case où ne va aucun chiffre." \
    "nada.sigue=Ici, il n'y a pas de chiffre : la division continue dans la case marquée." \
    "nada.fin=Ici, il n'y a pas de chiffre : la division est terminée." \
    "# Cases vides quand toutes les lignes ont déjà leur dernier chiffre." \
    "faltan={n, plural, one {Il reste un chiffre à écrire : il est marqué.} other {Il reste # chiffres à écrire : ils sont marqués.}}" \
    "faltan.ceros=Les zéros devant s'écrivent aussi." \
    "# Bouton d'aide (touche F1 ou ?) : texte du bouton, son info-bulle et l'aide quand la division est finie ; F3 redit la dernière note et ne compte pas." \
    "ayuda.fin=La division est terminée." \
    "ayuda.boton=?" \
    "ayuda.consejo=Qu'est-ce que je fais maintenant ? (F1)" \
    "ayuda.repetir=F3 : réentendre la dernière note, sans que cela compte comme aide" \
    "ayuda.sinnota=Il n'y a pas encore de note." \
    "ayuda.lista=La division suivante de la liste de l'enseignant (ejercicios/lista.txt)" \
    "# Types d'erreur, pour le cahier : « 2 en soustrayant, 1 quotient trop grand »." \
    "tipo.grande={n, plural, one {# quotient trop grand} other {# quotients trop grands}}" \
    "tipo.pequeno={n, plural, one {# quotient trop petit} other {# quotients trop petits}}" \
    "tipo.cero={n, plural, one {# zéro oublié au quotient} other {# zéros oubliés au quotient}}" \
    "tipo.resta=en soustrayant" \
    "tipo.baja=en abaissant un chiffre" \
    "tipo.nada=là où ne va aucun chiffre" \
    "tipo.producto=en multipliant" \
    "cuaderno.ayuda=aide demandée {n} fois" \
    "cuaderno.pasos={n, plural, one {# étape résolue vue} other {# étapes résolues vues}}" \
    "cuaderno.totales=Erreurs de la séance par type :" \
    "cuaderno.sinfallos=aucune erreur" \
    "# Notebook: the division method, on the first page." \
    "cuaderno.metodo=Méthode :" \
    "cuaderno.metodo.abreviado=division abrégée, soustractions faites de tête" \
    "cuaderno.metodo.restas=division avec les soustractions posées" \
    "# Cahier : division laissée ; messages de la sortie et des problèmes refusés : {m} raison, {D} dividende, {d} diviseur, {n} combien, {l} ligne." \
    "cuaderno.dejadas=Laissées inachevées :" \
    "cuaderno.dejada=Laissée à" \
    "aviso.dejar=Tu laisses cette division ? Appuie encore une fois pour la laisser ; écris un chiffre pour continuer" \
    "aviso.dejada=Laissée inachevée ; en gris, les chiffres qui manquaient" \
    "aviso.dejada.tablero=Division laissée : voici comment elle se termine" \
    "aviso.cambiada={m} ; on commence {D} : {d}" \
    "aviso.lista=Liste de l'enseignant (ejercicios/lista.txt) : {n, plural, one {la ligne {l} est sautée} other {# lignes sont sautées ; la première est la {l}}}. {m}" \
    "aviso.lista.ninguna=Aucune ligne de la liste ne peut commencer : les nouvelles divisions sont au hasard." \
    "aviso.no_son_dos_numeros=Ce ne sont pas un dividende et un diviseur" \
    "aviso.mas_de_8_cifras=Un nombre a plus de 8 chiffres" \
    "aviso.dividendo_pequeno=Le dividende doit être 2 ou plus" \
    "aviso.divisor_pequeno=Le diviseur doit être 2 ou plus" \
    "aviso.divisor_no_menor=Le diviseur doit être plus petit que le dividende" \
    "aviso.puntos=Les points ne sont pas à leur place : ils vont tous les trois chiffres (12.345)" \
    "aviso.demasiadas_filas=Avec les soustractions écrites, cette division ne tient pas sur le tableau" \
    "titulo.version=VERSION 2.0" \
    "titulo.programa=Programme pour s'entraîner à la division" \
    "titulo.gratuito=Logiciel gratuit" \
    "titulo.resolucion=Résolution minimale 800x600" \
    "titulo.equipo=Fait par l'équipe de Repartix" \
    "titulo.alumnos=Repartix : choisis ton nom avec la tabulation ou les flèches, et appuie sur Entrée" \
    "# Méthode english (celle des écoles anglophones : le diviseur à gauche, le quotient au-dessus du dividende) : notes avec leurs mots ; le nom de la méthode dans le cahier." \
    "english.cociente.paso={q} x {d} = {qd} et {P} - {qd} = {r} : c'est {q}." \
    "english.restas.pregunta=Soustrais : {P} - {qd}" \
    "english.resta.razon={q} x {d} = {qd}. Soustrais : {P} - {qd}." \
    "english.resta.paso={P} - {qd} = {r} : ici, on écrit {e}." \
    "english.producto.pregunta=Combien font {q} x {d} ?" \
    "english.producto.paso={q} x {d} = {qd} : ici, on écrit {e}." \
    "english.baja.razon=On abaisse le chiffre suivant du dividende, sous la barre, dans la même colonne." \
    "english.baja.paso=Abaisse le {b} : ici, on écrit {b}." \
    "english.aviso.demasiadas_filas=Posée comme dans les écoles anglaises, cette division ne tient pas au tableau" \
    "cuaderno.metodo.english=division posée comme dans les écoles anglaises, le quotient au-dessus du dividende" \
    "# Méthode casita (celle des écoles du Mexique : le diviseur à gauche, le quotient au-dessus du dividende et seuls les restes en dessous) : notes avec leurs mots ; le nom de la méthode dans le cahier." \
    "casita.cociente.paso={q} x {d} = {qd} et {P} - {qd} = {r} : c'est {q}, au-dessus de la maisonnette, dans la colonne du dernier chiffre de {P}." \
    "casita.cociente.cero.paso=En {P}, {d} ne va pas : on écrit 0 au-dessus de la maisonnette, sur le chiffre qu'on vient d'abaisser, et on abaisse le suivant." \
    "casita.baja.razon=On abaisse le chiffre suivant du dividende, celui qui est dans la maisonnette, dans la même colonne." \
    "cuaderno.metodo.casita=division en « casita » comme au Mexique, le quotient au-dessus du dividende et seuls les restes en dessous" \
    "# What a problem chosen from the pupil's record practises, in the note at its start; the key names the step as the record's column practica does." \
    "practica.cero=Pour t'entraîner : un zéro dans le quotient" \
    "practica.estimar=Pour t'entraîner : un diviseur qui trompe quand on cherche chaque chiffre" \
    "practica.restar=Pour t'entraîner : des soustractions avec retenue" \
    "practica.bajar=Pour t'entraîner : abaisser un chiffre quand ça ne va pas encore" \
    "practica.primera_cifra=Pour t'entraîner : où se place le premier chiffre du quotient" \
    "practica.tablas=Pour t'entraîner : les tables de 6 à 9"

# The class report's words, key=text as in explicaciones.txt.
write_lines "$out/informe.txt" \
    "# Class report (repartix --report): key=text; {a} {b} days, {p} pupil, {k} kind of mistake, {n} {t} {l} {s} counts." \
    "informe.pdf=Repartix : bilan de la classe" \
    "informe.titulo=Bilan de la classe" \
    "informe.periodo=Période : du {a} au {b}" \
    "informe.alumno=Élève" \
    "informe.terminadas=Terminées" \
    "informe.dejadas=Abandonnées" \
    "informe.sinfallos=Sans erreur" \
    "informe.tendencia=Tendance" \
    "informe.mejor=mieux" \
    "informe.igual=pareil" \
    "informe.peor=moins bien" \
    "informe.pocas=trop peu" \
    "informe.tipos=Chiffres faux par type : le nombre dans chaque case, plus foncée quand il y en a plus" \
    "informe.regla=Tendance : les deux dernières semaines face aux deux précédentes (15 points ou plus ; trop peu : moins de 3 divisions). Aide : 3 des 5 dernières divisions abandonnées ou avec des erreurs." \
    "informe.ayuda=Ont besoin d'aide maintenant" \
    "informe.ayuda.tipo={p} : bloqué par {k}" \
    "informe.ayuda.deja={p} : abandonne les divisions" \
    "informe.nadie=Personne, pour l'instant." \
    "informe.frecuentes=Les erreurs les plus fréquentes de la classe" \
    "informe.semanas=Divisions chaque semaine (hachuré : abandonnées)" \
    "informe.porcentaje=Divisions sans erreur chaque semaine, en %" \
    "informe.tiposemana=Chiffres faux par type, chaque semaine" \
    "informe.metodos=Méthode :" \
    "informe.ultimas=Dernières divisions" \
    "informe.dejada=abandonnée" \
    "informe.bien=sans erreur" \
    "informe.mal={n, plural, one {# chiffre faux} other {# chiffres faux}}" \
    "informe.total=Terminées : {t}. Abandonnées : {l}. Sans erreur : {s}." \
    "informe.k.grande=Quotient trop grand" \
    "informe.k.pequeno=Quotient trop petit" \
    "informe.k.cero=Zéro oublié" \
    "informe.k.resta=En soustrayant" \
    "informe.k.baja=En abaissant" \
    "informe.k.nada=Aucun chiffre ici" \
    "informe.k.producto=En multipliant"
