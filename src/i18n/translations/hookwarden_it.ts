<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden aiuta gli utenti ad aumentare la propria consapevolezza sulla sicurezza: completando le sfide sotto forma di gioco, impareranno a riconoscere ed evitare molti tipi di attacchi.</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Il progetto Tolvex sviluppa una suite di sicurezza locale che riunisce molti strumenti di sicurezza sotto forma di plugin e ne combina i risultati in un unico punteggio di rischio personale. Hookwarden è uno di questi plugin e vi aggiunge la tua consapevolezza sul phishing.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark è un piccolo studio dedicato alla consapevolezza sulla sicurezza. Crediamo che le persone imparino meglio quando si divertono, per questo trasformiamo le lezioni di sicurezza informatica in brevi giochi e sessioni di formazione che trovano posto anche nelle giornate più piene. Il nostro team riunisce esperti di sicurezza, designer e insegnanti con un unico obiettivo comune: aiutare tutti a riconoscere le minacce online e ad affrontarle con fiducia.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Torna all'email</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Impossibile aprire l'URL: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Dettagli</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>Impossibile caricare l'email!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Valutazione in corso...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;nessuna descrizione&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;nessun esempio&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;errore: nessun tipo di phishing&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Numero di indizi:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Il tuo punteggio per questa email: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Troppi tentativi non riusciti: questo account è bloccato. Riprova tra %1.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Troppi tentativi non riusciti: questo account è temporaneamente bloccato. Riprova più tardi.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Account bloccato</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Elimina il mio account</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Il tuo account è stato eliminato</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Inserisci la password per eliminare il tuo account</translation>
    </message>
    <message id="auth.duration_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="auth.duration_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="auth.emailFormField">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="auth.guestName">
        <source>Guest %1</source>
        <translation>Ospite %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organizzazione</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Imposta la nuova password</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>La tua password è stata cambiata. Accedi con la nuova password.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Password cambiata</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Password non cambiata</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Codice di reimpostazione</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Ho un codice di reimpostazione</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>Il codice è errato o scaduto. Chiedine uno nuovo all'amministratore della tua organizzazione.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>L'amministratore della tua organizzazione ti dà un codice di reimpostazione per %1. Inseriscilo qui insieme alla nuova password.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Non viene inviata alcuna e-mail: l'amministratore della tua organizzazione ti dà un codice per impostare una nuova password.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Reimpostazione richiesta</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Reimposta password</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Abbiamo inviato un'email per reimpostare la password al tuo indirizzo: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>Invio dell'email per reimpostare la password non riuscito</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Inserisci il tuo indirizzo email per reimpostare la password</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Controlla la tua casella di posta e segui le istruzioni per reimpostare la password.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>Email per reimpostare la password inviata</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Reimposta password</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Accedi in modo anonimo</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>Email o password non corrette</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Hai già un account? Accedi</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Crea un account</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Inserisci la password per aggiornare il tuo profilo</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Aggiorna profilo</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Aggiorna profilo</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>L'indirizzo email è già utilizzato da un altro account</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Dati utente aggiornati correttamente.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Utente aggiornato</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>La password non corrisponde ai nostri dati.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 risposte su %2, media %3 %, soglia richiesta %4 %</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>D’ora in poi, scegli anche gli indizi di phishing che trovi in ogni zona.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>D’ora in poi, indica anche di quali tipi di phishing si tratta.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>D’ora in poi, quando indichi che un’e-mail è phishing, segna anche le zone in cui si trovano i problemi.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>Tempo scaduto — considerata legittima</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Informativa non accettata</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Selezionando la casella, accetti la nostra informativa</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Visualizza l'informativa</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Prima di creare un nuovo account, accetta la nostra informativa selezionando la casella</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>Il nome deve iniziare con una lettera (a-z), può contenere solo lettere e cifre e non deve contenere caratteri speciali.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Questo campo è obbligatorio.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>La password deve contenere almeno 8 caratteri, tra cui almeno una lettera maiuscola, una lettera minuscola e una cifra</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Risposte in attesa di invio: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Altri giochi</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Caricamento dati...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Intermedio</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Professionista</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Aiuto e feedback</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Classifica</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Formazione</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Profilo utente</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Torna alla dashboard</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>Qualcosa è andato storto!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Qualcosa è andato storto. Riprova più tardi.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden non può avviarsi</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>Impossibile scrivere nella cartella dei dati:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>Il disco è pieno. Libera spazio sul disco che contiene:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>Impossibile salvare i dati di gioco:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>I dati di gioco salvati sono danneggiati e non possono essere messi da parte, perché non è possibile scrivere nella cartella dei dati:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>I dati di gioco sono stati salvati da una versione più recente di Hookwarden. Gioca con quella versione:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Qualcosa è andato storto durante l'avvio del gioco.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>I dettagli si trovano in %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Spiacenti, non siamo riusciti a trovare i tuoi dati!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>Qualcosa è andato storto!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>I dati utente sono stati aggiornati correttamente!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;oggetto vuoto&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>Impossibile trovare l'email del mittente</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>Phishing</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>Legittima</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>Il tuo punteggio per questa email:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>Cc:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Numero di allegati:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Questa email non ha allegati</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Questa e-mail è troppo grande per essere visualizzata.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;orario di invio sconosciuto&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Orario di invio:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>allegato-sconosciuto</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;nessun cc&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;email del destinatario sconosciuta&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;email del mittente sconosciuta&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>L'allegato di un'email potrebbe essere un allegato di phishing. (Per motivi di sicurezza, gli allegati sono stati rimossi dall'email originale)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Attenzione!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Questa è un'email di phishing?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Dove si trovano le zone problematiche?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Quali sono gli indizi di phishing?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Di quali tipi di phishing si tratta?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Il tuo punteggio:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Risposta corretta:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Tempo di analisi</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Impossibile caricare il risultato. Riprova più tardi.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Scopri di più sulle email di phishing</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Hai risposto a tutte le domande</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Mostrami gli indizi nell'e-mail</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>La tua risposta:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>L'hai trovato</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Ti è sfuggito</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>Non c'è niente da segnalare in questa e-mail.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>L'allegato è quello che ti aspetteresti da questo mittente, con un tipo di file comune.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Ogni link porta dove dice il suo testo: il suo vero indirizzo è mostrato accanto.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Non c'è nessun allegato da aprire.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>L'indirizzo del mittente appartiene all'organizzazione a nome della quale parla l'e-mail, scritto correttamente.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Un segno che questa e-mail è sicura</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Mostramelo</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>L'e-mail nel suo insieme</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Qualcosa in questa parte tradisce l'e-mail.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>Giochiamo!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Hai raggiunto il livello</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>Il phishing è una forma di ingegneria sociale in cui un aggressore si finge una persona o un'organizzazione affidabile per indurre le vittime a rivelare informazioni sensibili, come password, dati bancari o numeri di carta di credito, oppure a installare software dannoso. Invece di introdursi nei sistemi informatici, il phishing sfrutta la fiducia, la curiosità, la paura e la fretta delle persone. Gli aggressori raggiungono le vittime tramite email, SMS, telefono o social network, e i loro messaggi imitano spesso aziende note, banche o servizi pubblici.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>Il phishing via email è la forma di phishing più diffusa. Nel phishing di massa gli aggressori inviano lo stesso messaggio fraudolento a un numero enorme di destinatari, sperando che qualcuno ci caschi. Queste email non sono rivolte a nessuno in particolare: imitano messaggi di banche, corrieri, negozi online, datori di lavoro o enti pubblici. Una tipica email di phishing crea un senso di urgenza, per esempio sostenendo che un account verrà chiuso o che un pagamento non è andato a buon fine, e chiede al lettore di agire immediatamente. L'indirizzo del mittente sembra spesso autentico, con un nome di dominio leggermente storpiato o un nome visualizzato familiare. Il messaggio contiene di solito un link a un sito falso che chiede password o dati di pagamento, oppure un allegato che installa software dannoso quando viene aperto.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Indizi di phishing</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Tipi di phishing</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Riferimenti</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Modifica le mie impostazioni</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Condividi il tuo punteggio per vedere la classifica</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Classifica</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Profilo giocatore</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Configura il profilo giocatore</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Usa la mia email registrata</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Usa solo il modello di email</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Profilo personalizzato</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Personalizza</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Profilo giocatore</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Consenti di condividere il mio punteggio con</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Comunità</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>La mia organizzazione</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Selezionando la casella, accetti di condividere il tuo punteggio con il destinatario selezionato</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Condividi il tuo punteggio con tutti i giocatori di Hookwarden che accettano a loro volta di condividere il proprio. Potrai vedere la classifica di tutti i giocatori della comunità</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Condividi il tuo punteggio con tutti i giocatori di Hookwarden della tua organizzazione che accettano di condividere il proprio. Potrai vedere la classifica di tutti i giocatori della tua organizzazione</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Condividi il tuo punteggio con Tolvex Toolbox. Tolvex Toolbox lo userà come dato per calcolare il tuo punteggio di rischio</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Frequenza dei test</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Faccio un test quando voglio</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Ricordami di fare un test ogni giorno (alle 20:00)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Ricordami di fare un test ogni settimana (il lunedì alle 20:00)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Ricordami di fare un test ogni mese (il primo lunedì alle 20:00)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>È il momento di completare la missione</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>di oggi</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>della settimana</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>del mese</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>del minuto</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Aiuto e feedback</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Domande frequenti</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>Ho ricevuto un'email che potrebbe essere di phishing: come posso segnalarla?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Segnalala qui: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Grazie mille!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Grazie per averci detto cosa ne pensi. Numero del tuo ticket: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Ops!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>Qualcosa è andato storto! Riprova più tardi o scrivici un'email all'indirizzo: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Connetti a TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Connessione a TolvexToolbox in corso</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Connessione a TolvexToolbox riuscita</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Connessione a TolvexToolbox non riuscita</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Nascondi le email a cui hai risposto</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Nascondi dettagli</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Sposta la finestra</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Mostra tutte le email</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Eliminazione dell'account in corso...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Inserisci la tua password</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>La password di conferma non corrisponde</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Si è verificato un problema durante la registrazione. Riprova</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Impossibile aggiornare l'utente</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>Elenco email</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Inizia dall'elenco email</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>Ogni 3 giorni</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Ricordami di fare un test ogni 3 giorni</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Ricordami di fare un test ogni 2 settimane</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>Ogni minuto</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Ricordami di fare un test ogni minuto</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Dicci cosa pensi di questa applicazione</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Comunità</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>La tua organizzazione</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Amministratore</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organizzazione</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Identificativo</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>Hai effettuato l'accesso come utente anonimo</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Utente anonimo</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Profilo utente</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Configura profilo</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Aggiorna profilo</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Ops!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Qualcosa è andato storto. Riprova più tardi!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Caricamento ...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Inserisci un numero, ad es. 250, senza simbolo del dollaro e senza centesimi</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Inserisci un numero.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>La password di conferma non corrisponde</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Informazioni sul mittente</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Informazioni sul destinatario</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Orario di invio</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Corpo del messaggio</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Allegato</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Truffe bancarie</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Truffe sulle consegne</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>Truffa del CEO</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>Il problema di fatturazione</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>Il controllo di routine</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>Il vincitore del concorso</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>La data di scadenza</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>La tattica dell'amico</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>La banca amichevole</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>Il raggiro istituzionale</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>La comunicazione fiscale</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>La vittima</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>L'allarme virus o account compromesso</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Un messaggio afferma di provenire dalla tua banca o dall'emittente della tua carta e sostiene che un pagamento è stato bloccato, una carta è stata congelata o un bonifico sospetto richiede la tua approvazione. Il link porta a una copia della pagina di accesso della banca che registra la tua password, il numero della carta o il codice monouso. Le banche vere non chiedono mai questi dati via email: controlla il dominio del mittente, passa il mouse sopra i link senza cliccare e apri tu stesso l'app della banca.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Un falso corriere ti comunica che un pacco non è stato consegnato, è fermo in dogana o richiede una piccola somma per una nuova consegna. Lo scopo è ottenere i dati della tua carta tramite un link di tracciamento o farti aprire una cosiddetta etichetta di spedizione che in realtà è un malware. Chiediti se stai aspettando un pacco, confronta il mittente con il corriere che usi davvero e segui le spedizioni solo sul sito del negozio o del corriere.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>Il truffatore si spaccia per il tuo direttore o per un dirigente e ti chiede un favore urgente e riservato: un bonifico a un nuovo fornitore, delle carte regalo o la modifica delle coordinate bancarie per gli stipendi. L'indirizzo del mittente spesso differisce di un solo carattere da quello vero oppure è un account di webmail privato. Segretezza, fretta e la richiesta di saltare la procedura abituale sono i segnali d'allarme: chiedi conferma per telefono a un numero che conosci.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>Ti viene detto che una fattura non è stata pagata, che il rinnovo di un abbonamento non è andato a buon fine o che lo stesso importo ti è stato addebitato due volte, e che devi aggiornare i tuoi dati di pagamento o aprire la fattura allegata. I truffatori contano sulla paura di perdere un servizio o di ricevere una bolletta inattesa. Fai attenzione a fatture per cose che non hai mai ordinato, saluti generici e allegati strani, e controlla il tuo account accedendo direttamente anziché tramite il messaggio.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>L'email ti chiede di verificare, confermare o rivedere il tuo account nell'ambito di un controllo di sicurezza di routine, di una pulizia della casella di posta o di un audit informatico. Sembra innocua e ufficiale, ma il pulsante di conferma apre una falsa pagina di accesso. I servizi autentici raramente ti chiedono all'improvviso di reinserire la password: controlla dove porta davvero il link e, nel dubbio, rivolgiti all'help desk IT attraverso un canale che conosci.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>A quanto pare hai vinto un premio, un buono, un telefono gratis o persino la lotteria, spesso in un concorso a cui non hai mai partecipato. Per riscuoterlo devi pagare una piccola somma, fornire le tue coordinate bancarie o compilare un modulo pieno di dati personali. Un premio che costa denaro non è un premio. Mittenti sconosciuti, toni entusiastici, molti punti esclamativi e una scadenza ravvicinata per il ritiro smascherano questo trucco.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>Il messaggio avverte che qualcosa sta per scadere: la tua password, lo spazio della casella di posta, un nome di dominio, una licenza o i tuoi punti fedeltà. Se non agisci entro una scadenza ravvicinata, perderai, a quanto dice, l'accesso o i tuoi dati. La scadenza breve serve a impedirti di riflettere. I servizi mostrano avvisi di questo tipo nella propria app o sul proprio sito, quindi vai direttamente lì invece di seguire il link.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>Il truffatore scrive fingendosi un amico, un parente o un collega, a volte da un account violato, a volte da un indirizzo quasi identico. Il tono è informale e personale: un documento condiviso da guardare, delle foto da vedere o la richiesta di un piccolo prestito urgente perché è bloccato all'estero. Verifica se lo stile e l'indirizzo corrispondono davvero alla persona e contattala in un altro modo prima di cliccare o pagare.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>Invece di minacciarti, la falsa banca ti offre qualcosa di piacevole: un rimborso, un bonus cashback, un tasso di interesse migliore o una nuova funzione di sicurezza da attivare. Il tono amichevole ti fa abbassare la guardia, e il link o il modulo raccolgono poi i tuoi dati di accesso e della carta. Un'offerta bancaria che richiede la tua password, il PIN o il numero completo della carta è sempre una truffa, per quanto gentili siano i toni.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>Il mittente finge di essere un ministero, la polizia, un tribunale, un comune o un ente previdenziale. Annuncia una multa, un'indagine, un sussidio da richiedere o un documento da rinnovare, e chiede un pagamento o i tuoi dati d'identità. Gli enti pubblici non chiedono pagamenti tramite carte regalo o tramite link in un'email: controlla attentamente l'indirizzo e cerca tu stesso i recapiti dell'ente.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Un messaggio afferma di provenire dal fisco e annuncia un rimborso fiscale, un errore nella tua dichiarazione o un pagamento di imposte scaduto con sanzioni. Ti chiede di confermare le tue coordinate bancarie o di scaricare un modulo. Il fisco non invia rimborsi tramite link via email e non chiede in questo modo i dati della carta. Fai attenzione a domini governativi contraffatti, scadenze urgenti e allegati che non ti aspettavi.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>Chi scrive si presenta come una vittima: un viaggiatore in difficoltà, una persona malata, una vedova con un'eredità bloccata o un'organizzazione benefica dopo una catastrofe. La storia è commovente e chiede denaro, oppure ti offre una parte di una fortuna in cambio di un piccolo anticipo. Pressione emotiva, un mittente sconosciuto e pagamenti tramite bonifico, carta regalo o criptovaluta sono i segnali rivelatori.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>Ti viene detto che il tuo computer è infetto, che il tuo account è stato violato o che qualcuno ha effettuato l'accesso da un altro paese. Per risolvere il problema devi cliccare subito, installare uno strumento, chiamare un numero di assistenza o reimpostare la password su una pagina collegata. La paura spinge ad agire in fretta. I veri avvisi di sicurezza non ti chiedono mai di installare software da un'email: accedi dal solito sito per controllare il tuo account.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>«$$$ VINCI SUBITO !!! &gt;&gt;&gt; Clicca qui &lt;&lt;&lt; ***»</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>«Gentile cliende, abbiamo rilevatto una attivita insolita sul tuo conto.»</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>«Se non agisci entro 12 ore, il tuo account verrà eliminato definitivamente.»</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Un «nuovo» avviso di sicurezza datato 2009 appena arrivato nella tua casella di posta.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Un messaggio della banca con impaginazione rotta, colori stonati e senza una firma o dei recapiti come si deve.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Una bolla di consegna inviata come delivery_note.html o un documento come report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Un link porta in un posto diverso da quello indicato dal suo testo, oppure a un sito sconosciuto o che ne imita uno noto</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Un logo con i colori giusti ma con il nome o la forma leggermente cambiati.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Un messaggio da un mittente sconosciuto, senza oggetto e con solo un link nel testo.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Un messaggio che continua a citare un negozio famoso per sembrare affidabile, mentre il link porta altrove.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Un indirizzo che termina con @examp1e-bank.test invece di @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Un allegato chiamato invoice.pdf.exe, setup.scr o update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Un allegato di nome doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Un'email con l'oggetto vuoto è molto probabilmente un'email di phishing</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Una fattura allegata da un'azienda presso cui non hai mai ordinato nulla.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Un link per annullare l'iscrizione che punta a http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Contiene il nome di un'azienda nota</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>Il corpo dell'email contiene l'immagine di un marchio noto</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>Il corpo dell'email contiene il nome di un marchio noto</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>Il corpo dell'email presenta anomalie nei caratteri tipografici</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Il dominio dell'email è molto simile al nome di un'azienda nota</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>L'oggetto dell'email presenta anomalie nei caratteri tipografici</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Corpo vuoto</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Oggetto vuoto</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Errori nel testo</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>L'estensione è quella di un file eseguibile</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>L'estensione è insolita</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Anomalie nei caratteri tipografici</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>Il piè di pagina contiene il nome di un marchio noto</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>Il piè di pagina contiene link sospetti</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Piè di pagina: «(c) Northwind Parcels Group» sotto un messaggio inviato da un indirizzo di webmail gratuito.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>Da: "Claire Dubois, Risorse Umane" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>Da: «Northwlnd Parcel Service» invece di «Northwind Parcel».</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>Da: «Peter Lang», ma il messaggio è firmato «Cordiali saluti, Maria Koenig, direttrice finanziaria».</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>Da: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>Da: security@bank-alerts-7731.example.net per una banca il cui sito è bank.example.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Le immagini non sono posizionate correttamente</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Le immagini sono deformate, sfocate, coprono il testo o si trovano in punti strani, come in una copia frettolosa di un messaggio vero</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logo simile a quello di un'azienda nota</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Viene usato il logo di un'azienda</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Uno o più link puntano a un URL sospetto</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Almeno un link punta a un URL sospetto</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Solo un allegato, nessun testo.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>L'indirizzo del destinatario è una mailing list che non conosco</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>L'indirizzo del destinatario è insolito</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>Il nome del destinatario è insolito</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>Il nome del mittente non corrisponde all'indirizzo email</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>Il nome del mittente è simile a un marchio noto</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>L'indirizzo del mittente è insolito</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>Il nome del mittente è insolito</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>Manca l'orario di invio</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>L'orario di invio è nel futuro</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Orario di invio sconosciuto o mancante</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Inviato da payroll@company.example, ma ti chiede di rispondere a payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Più caratteri e dimensioni mescolati nello stesso paragrafo, o parole in strane maiuscole in grassetto.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Oggetto: «Avviso importante riguardante l'aggiornamento dello stato di sicurezza del tuo account verifica richiesta immediatamente per evitare la sospensione».</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Oggetto: «Northwind Parcel: buone notizie» mentre il testo chiede solo di compilare un sondaggio per una carta regalo.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Oggetto: «Re: il tuo documento...» o solo «Ciao caro» da qualcuno a cui non hai mai scritto.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Oggetto: «URGENTE: conferma i tuoi dati entro 24 ore».</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Oggetto: «Il tuo acount è statto SOSPESSO» o lettere mescolate da alfabeti diversi.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>L'allegato è un programma che si avvia all'apertura, come .exe, .scr o .js, a volte nascosto dietro una doppia estensione</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>Il nome dell'allegato è insolito</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>Il tipo di file dell'allegato non corrisponde a ciò che dice di essere, per esempio una pagina web o un'immagine disco invece di un documento</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>Il corpo contiene un altro indirizzo email, diverso da quello del mittente</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>Il testo sfrutta il nome di un marchio noto per conquistare la tua fiducia, ma il mittente o i link non appartengono a quel marchio</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>Il messaggio si apre con «Gentile cliente stimato» o si rivolge a un nome che non è il tuo.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>Il corpo dell'email è vuoto</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>La richiesta nel corpo dell'email è insolita</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>L'email contiene un allegato con un nome insolito</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>L'email contiene messaggi che mettono fretta o indicano scadenze</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>L'email risulta inviata in una data molto lontana nel passato</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>L'oggetto dell'email è troppo lungo</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>L'oggetto dell'email è insolito</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>L'oggetto dell'email richiede un'azione urgente o entro una scadenza</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>Il piè di pagina fa riferimento a un marchio noto o usa una parola molto simile al nome di un marchio noto</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>L'aspetto generale non è professionale</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>Il logo dell'azienda è simile a quello di un'azienda famosa</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>Il logo copre il testo, è deformato o compare a metà di una frase.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>La casella di posta non mostra alcuna data per il messaggio.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>Il messaggio chiede qualcosa di insolito, come password, pagamenti, carte regalo o riservatezza, al di fuori della procedura normale</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>Il messaggio contiene un allegato che non hai chiesto e che non ti aspetti da questo mittente</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>Il messaggio dichiara di essere stato inviato in una data che deve ancora arrivare</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>Il messaggio si rivolge a te con un appellativo generico o con un nome che non è il tuo</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>Il messaggio appare trascurato nel complesso: impaginazione rotta, colori stonati, nessuna firma o recapito come si deve</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>Il messaggio non è stato inviato al tuo indirizzo oppure nasconde a chi è stato inviato</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>Il nome mostrato come mittente non corrisponde all'indirizzo da cui arriva davvero il messaggio</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>La persona o l'azienda che firma il messaggio non è quella indicata come mittente</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>Il vero logo della tua banca in cima a un messaggio inviato da un indirizzo che non c'entra nulla.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>L'indirizzo del destinatario è una mailing list che non ho mai visto prima</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>Il nome del mittente contiene un marchio noto o è simile a un marchio noto</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>Il dominio del mittente imita quello di un'azienda nota, con un carattere scambiato, aggiunto o mancante</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>L'indirizzo del mittente contiene un nome o un nome di dominio insolito</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>Il nome del mittente è strano</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>La data di invio è troppo lontana nel tempo</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>La firma nel piè di pagina non corrisponde al nome del mittente</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>L'oggetto contiene il nome di un'azienda nota, ma il contenuto non riguarda quell'azienda</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>L'oggetto è molto più lungo del normale e accumula parole allarmanti per sembrare ufficiale</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>L'oggetto è troppo breve oppure la frase è incompleta o insolita</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>Il testo contiene errori di ortografia, di grammatica o di traduzione che un'azienda vera non invierebbe</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>Il testo mostra https://bank.example, ma il link porta in realtà a http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Ci sono errori nell'oggetto dell'email, ad esempio errori grammaticali, refusi, ...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Ci sono troppi caratteri speciali nel testo</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>A: all-customers-2025@lists.example.net, una lista a cui non ti sei mai iscritto.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>A: undisclosed-recipients, oppure un indirizzo che non è il tuo, come a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Siamo nel 2025, ma il messaggio dice di essere stato inviato il 14 marzo 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Troppi caratteri speciali nel testo</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Messaggio di urgenza/scadenza</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Oggetto con urgenza/scadenza</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>Non ci aspettiamo alcun allegato</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Un ulteriore indirizzo email nel corpo del messaggio</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Il tuo responsabile ti chiede via email di comprare carte regalo e di mandargli i codici.</translation>
    </message>
</context>
</TS>
