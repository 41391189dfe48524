<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden hilft Nutzerinnen und Nutzern, ihr Sicherheitsbewusstsein zu stärken. Wer die Herausforderungen im Spielformat meistert, lernt, viele Arten von Angriffen zu erkennen und abzuwehren.</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Das Tolvex-Projekt entwickelt eine lokale Sicherheits-Toolbox, die viele Sicherheitswerkzeuge als Plug-ins bündelt und deren Ergebnisse zu einem einzigen persönlichen Risikowert zusammenführt. Hookwarden ist eines dieser Plug-ins und steuert Ihr Bewusstsein für Phishing bei.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark ist ein kleines Studio, das sich ganz dem Sicherheitsbewusstsein widmet. Wir sind überzeugt, dass Menschen am besten lernen, wenn ihnen Spaß macht, was sie tun. Deshalb verwandeln wir die Lektionen der Cybersicherheit in kurze Spiele und Trainingseinheiten, die in einen vollen Tag passen. In unserem Team arbeiten Sicherheitsfachleute, Designer und Lehrkräfte mit einem gemeinsamen Ziel: allen zu helfen, Bedrohungen im Internet zu erkennen und ihnen selbstbewusst zu begegnen.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Zurück zur E-Mail</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Die URL kann nicht geöffnet werden: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>Die E-Mail kann nicht geladen werden!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Wird ausgewertet...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;keine Beschreibung&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;kein Beispiel&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;Fehler: keine Phishing-Arten&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Anzahl der Anzeichen:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Ihr Ergebnis für diese E-Mail: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Zu viele fehlgeschlagene Versuche: Dieses Konto ist gesperrt. Versuchen Sie es in %1 erneut.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Zu viele fehlgeschlagene Versuche: Dieses Konto ist vorübergehend gesperrt. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Konto gesperrt</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Mein Konto löschen</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Ihr Konto wurde gelöscht</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Bitte geben Sie Ihr Passwort ein, um Ihr Konto zu löschen</translation>
    </message>
    <message id="auth.duration_minutes">
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message id="auth.duration_seconds">
        <source>%1 s</source>
        <translation>%1 Sek.</translation>
    </message>
    <message id="auth.emailFormField">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="auth.guestName">
        <source>Guest %1</source>
        <translation>Gast %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Ihr Passwort wurde geändert. Melden Sie sich mit Ihrem neuen Passwort an.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Passwort geändert</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Passwort nicht geändert</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Rücksetzcode</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Ich habe einen Rücksetzcode</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>Der Code ist falsch oder abgelaufen. Bitten Sie die Administration Ihrer Organisation um einen neuen.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>Die Administration Ihrer Organisation gibt Ihnen einen Rücksetzcode für %1. Geben Sie ihn hier zusammen mit Ihrem neuen Passwort ein.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Es wird keine E-Mail verschickt: Die Administration Ihrer Organisation gibt Ihnen einen Code, mit dem Sie ein neues Passwort festlegen.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Zurücksetzen angefordert</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Eine E-Mail zum Zurücksetzen des Passworts wurde gesendet an: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>Die E-Mail zum Zurücksetzen des Passworts konnte nicht gesendet werden</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein, um Ihr Passwort zurückzusetzen</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Bitte sehen Sie in Ihrem Postfach nach und folgen Sie den Anweisungen, um Ihr Passwort zurückzusetzen.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>E-Mail zum Zurücksetzen des Passworts gesendet</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Anonym anmelden</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Sie haben bereits ein Konto? Anmelden</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Registrierung fehlgeschlagen</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Bitte geben Sie Ihr Passwort ein, um Ihr Profil zu aktualisieren</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Profil aktualisieren</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Profil aktualisieren</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Diese E-Mail-Adresse wird bereits von einem anderen Konto verwendet</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Die Benutzerdaten wurden erfolgreich aktualisiert.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Benutzer aktualisiert</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>Das eingegebene Passwort ist nicht korrekt.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 von %2 Antworten, Durchschnitt %3 %, %4 % nötig</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>Ab jetzt wählen Sie zusätzlich die Phishing-Anzeichen, die Sie in jedem Bereich finden.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>Ab jetzt geben Sie außerdem an, um welche Phishing-Arten es sich bei der E-Mail handelt.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>Ab jetzt markieren Sie bei jeder Phishing-E-Mail auch die Bereiche, in denen die Probleme liegen.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>Zeit abgelaufen – als legitim gewertet</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Richtlinie nicht akzeptiert</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Mit dem Setzen des Häkchens stimmen Sie unserer Richtlinie zu</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Richtlinie anzeigen</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Bitte stimmen Sie unserer Richtlinie zu, indem Sie das Kontrollkästchen aktivieren, bevor Sie ein neues Konto erstellen</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>Ein Name muss mit einem Buchstaben (a-z) beginnen, darf nur Buchstaben und Ziffern enthalten und keine Sonderzeichen.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Dies ist ein Pflichtfeld.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein und mindestens einen Großbuchstaben, einen Kleinbuchstaben und eine Ziffer enthalten</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Antworten, die noch gesendet werden: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Weitere Spiele</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Daten werden geladen...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Einsteiger</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Hilfe &amp; Feedback</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Benutzerprofil</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Zurück zum Dashboard</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>Etwas ist schiefgelaufen!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden kann nicht starten</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>In den Datenordner kann nicht geschrieben werden:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>Der Datenträger ist voll. Schaffen Sie Platz auf dem Datenträger mit diesem Ordner:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>Der Spielstand kann nicht gespeichert werden:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>Der Spielstand ist beschädigt und kann nicht beiseitegelegt werden, weil in den Datenordner nicht geschrieben werden kann:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>Der Spielstand stammt von einer neueren Version von Hookwarden. Spielen Sie mit dieser Version:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Beim Starten des Spiels ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>Die Einzelheiten stehen in %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Ihre Daten konnten leider nicht gefunden werden!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>Etwas ist schiefgelaufen!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>Die Benutzerdaten wurden erfolgreich aktualisiert!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;kein Betreff&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>Absenderadresse nicht gefunden</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>Phishing</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>Legitim</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>Ihr Ergebnis für diese E-Mail:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>Cc:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Anzahl der Anhänge:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Diese E-Mail hat keine Anhänge</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Diese E-Mail ist zu groß, um angezeigt zu werden.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;unbekannte Sendezeit&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Sendezeit:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>unbekannter-anhang</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;kein Cc&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;unbekannte Empfängeradresse&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;unbekannte Absenderadresse&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>Ein Anhang einer E-Mail kann ein Phishing-Anhang sein. (Aus Sicherheitsgründen wurden die Anhänge aus der ursprünglichen E-Mail entfernt.)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Achtung!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Ist das eine Phishing-E-Mail?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Wo liegen die Problembereiche?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Welche Phishing-Anzeichen liegen vor?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Um welche Phishing-Arten handelt es sich?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Ihr Ergebnis:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Richtige Antwort:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Analysezeit</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Das Ergebnis kann nicht geladen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Mehr über Phishing-E-Mails erfahren</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Sie haben alle Fragen beantwortet</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Zeig mir die Hinweise in der E-Mail</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Ihre Antwort:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>Gefunden</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Übersehen</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>In dieser E-Mail gibt es nichts hervorzuheben.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>Der Anhang passt zu diesem Absender und hat einen gewöhnlichen Dateityp.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Jeder Link führt dorthin, wo sein Text sagt: Seine echte Adresse steht daneben.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Es gibt keinen Anhang, der geöffnet werden müsste.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>Die Absenderadresse gehört zu der Organisation, in deren Namen die E-Mail schreibt, und ist richtig geschrieben.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Ein Zeichen, dass diese E-Mail sicher ist</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>Die E-Mail als Ganzes</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Etwas in diesem Teil verrät die E-Mail.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>Los geht's!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Sie sind jetzt auf Level</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>Phishing ist eine Form des Social Engineering, bei der sich Angreifer als vertrauenswürdige Person oder Organisation ausgeben, um ihre Opfer dazu zu bringen, vertrauliche Informationen wie Passwörter, Bankdaten oder Kreditkartennummern preiszugeben oder Schadsoftware zu installieren. Statt in Computersysteme einzubrechen, nutzt Phishing menschliches Vertrauen, Neugier, Angst und Eile aus. Angreifer erreichen ihre Opfer per E-Mail, SMS, Telefon oder über soziale Netzwerke, und ihre Nachrichten ahmen oft bekannte Unternehmen, Banken oder Behörden nach.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>E-Mail-Phishing ist die häufigste Form des Phishings. Beim Massen-Phishing verschicken Angreifer dieselbe betrügerische Nachricht an eine riesige Zahl von Empfängern, in der Hoffnung, dass einige wenige darauf hereinfallen. Diese E-Mails richten sich an niemanden im Besonderen: Sie ahmen Nachrichten von Banken, Lieferdiensten, Onlineshops, Arbeitgebern oder Behörden nach. Eine typische Phishing-E-Mail erzeugt Zeitdruck, etwa mit der Behauptung, ein Konto werde geschlossen oder eine Zahlung sei fehlgeschlagen, und fordert zum sofortigen Handeln auf. Die Absenderadresse sieht oft echt aus, mit einem leicht abgewandelten Domainnamen oder einem vertrauten Anzeigenamen. Die Nachricht enthält meist einen Link zu einer gefälschten Website, die nach Passwörtern oder Zahlungsdaten fragt, oder einen Anhang, der beim Öffnen Schadsoftware installiert.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Phishing-Anzeichen</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Phishing-Arten</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Quellenangaben</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Meine Einstellungen ändern</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Bitte teilen Sie Ihr Ergebnis, um die Rangliste zu sehen</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Spielerprofil</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Teilen</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Spielerprofil einrichten</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Meine registrierte E-Mail-Adresse verwenden</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Nur E-Mail-Vorlage verwenden</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Individuelles Profil</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Anpassen</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Spielerprofil</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Mein Ergebnis teilen mit</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Meine Organisation</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Mit dem Setzen des Häkchens stimmen Sie zu, Ihr Ergebnis mit der ausgewählten Stelle zu teilen</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Teilen Sie Ihr Ergebnis mit allen Hookwarden-Spielern, die ihr Ergebnis ebenfalls teilen. Sie sehen dann die Rangliste aller Spieler der Community.</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Teilen Sie Ihr Ergebnis mit allen Hookwarden-Spielern Ihrer Organisation, die ihr Ergebnis ebenfalls teilen. Sie sehen dann die Rangliste aller Spieler Ihrer Organisation.</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Teilen Sie Ihr Ergebnis mit der Tolvex Toolbox. Die Tolvex Toolbox bezieht Ihr Ergebnis in die Berechnung Ihres Risikowerts ein.</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Testhäufigkeit</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Einen Test machen, wann immer ich möchte</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Jeden Tag an einen Test erinnern (um 20 Uhr)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Jede Woche an einen Test erinnern (montags um 20 Uhr)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Jeden Monat an einen Test erinnern (am ersten Montag um 20 Uhr)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>Jetzt ist es Zeit für die Mission</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>des Tages</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>der Woche</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>des Monats</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>der Minute</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Hilfe &amp; Feedback</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Häufig gestellte Fragen</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>Ich habe eine E-Mail erhalten, die eine Phishing-E-Mail sein könnte. Wie kann ich sie melden?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Bitte melden Sie sie hier: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Danke, dass Sie uns Ihre Meinung mitteilen. Ihre Ticketnummer: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Hoppla!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>Etwas ist schiefgelaufen! Bitte versuchen Sie es später erneut oder schreiben Sie uns eine E-Mail an: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Mit der TolvexToolbox verbinden</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Verbindung mit der TolvexToolbox wird hergestellt</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Erfolgreich mit der TolvexToolbox verbunden</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Verbindung mit der TolvexToolbox fehlgeschlagen</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Beantwortete E-Mails ausblenden</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Fenster verschieben</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Alle E-Mails anzeigen</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Konto wird gelöscht...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Geben Sie Ihr Passwort ein</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Passwortbestätigung fehlgeschlagen</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Bei der Registrierung ist ein Problem aufgetreten. Bitte versuchen Sie es erneut</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Der Benutzer konnte nicht aktualisiert werden</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>E-Mail-Liste</translation>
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
        <translation>Neu</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Mit der E-Mail-Liste beginnen</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>Alle 3 Tage</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Alle 3 Tage an einen Test erinnern</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Alle 2 Wochen an einen Test erinnern</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Jede Minute an einen Test erinnern</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Sagen Sie uns, was Sie von dieser App halten</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Ihre Organisation</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Administrator</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Kennung</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>Sie sind als anonymer Benutzer angemeldet</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Anonymer Benutzer</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Benutzerprofil</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Punktestände</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Profil einrichten</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Profil aktualisieren</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Hoppla!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es später erneut!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Bitte geben Sie eine Zahl ein, z. B. 250 – ohne Dollarzeichen und ohne Cent</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Absenderangaben</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Empfängerangaben</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Sendezeit</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Bankbetrug</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Paketbetrug</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>CEO-Betrug</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>Das Rechnungsproblem</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>Die Routineprüfung</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>Die Gewinnbenachrichtigung</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>Das Ablaufdatum</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>Die Freundesmasche</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>Die freundliche Bank</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>Die Behördenmasche</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>Die Steuermitteilung</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>Das Opfer</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>Panikmache mit Virus oder gehacktem Konto</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Eine Nachricht gibt vor, von Ihrer Bank oder Ihrem Kartenanbieter zu stammen, und behauptet, eine Zahlung sei blockiert, eine Karte gesperrt worden oder eine ungewöhnliche Überweisung müsse von Ihnen freigegeben werden. Der Link führt zu einer Kopie der Anmeldeseite der Bank, die Ihr Passwort, Ihre Kartennummer oder Ihren Einmalcode abgreift. Echte Banken fragen diese Daten nie per E-Mail ab: Prüfen Sie die Domain des Absenders, zeigen Sie mit der Maus auf Links, bevor Sie klicken, und öffnen Sie Ihre Banking-App lieber selbst.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Ein angeblicher Paketdienst teilt Ihnen mit, ein Paket habe nicht zugestellt werden können, werde beim Zoll festgehalten oder erfordere eine kleine Gebühr für die erneute Zustellung. Ziel ist es, über einen Link zur Sendungsverfolgung an Ihre Kartendaten zu gelangen oder Sie dazu zu bringen, ein angebliches Versandetikett zu öffnen, das in Wahrheit Schadsoftware ist. Fragen Sie sich, ob Sie überhaupt ein Paket erwarten, vergleichen Sie den Absender mit dem Zustelldienst, den Sie tatsächlich nutzen, und verfolgen Sie Sendungen nur auf der Website des Shops oder des Zustelldienstes selbst.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>Der Angreifer gibt sich als Ihr Geschäftsführer oder eine andere Führungskraft aus und bittet um einen dringenden, vertraulichen Gefallen: eine Überweisung an einen neuen Lieferanten, Geschenkkarten oder eine Änderung der Bankverbindung für die Gehaltszahlung. Die Absenderadresse weicht oft nur um ein Zeichen von der echten ab oder gehört zu einem privaten Webmail-Konto. Geheimhaltung, Zeitdruck und die Bitte, das übliche Verfahren zu umgehen, sind die Warnsignale; lassen Sie sich die Anfrage telefonisch unter einer bekannten Nummer bestätigen.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>Man teilt Ihnen mit, eine Rechnung sei unbezahlt, die Verlängerung eines Abonnements sei fehlgeschlagen oder Ihnen sei ein Betrag doppelt berechnet worden, und Sie müssten Ihre Zahlungsdaten aktualisieren oder die angehängte Rechnung öffnen. Die Betrüger setzen auf die Sorge, einen Dienst zu verlieren oder eine unerwartete Rechnung zu bekommen. Achten Sie auf Rechnungen für Dinge, die Sie nie bestellt haben, auf unpersönliche Anreden und auf seltsame Anhänge, und prüfen Sie Ihr Konto, indem Sie sich direkt anmelden statt über die Nachricht.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>Die E-Mail fordert Sie auf, Ihr Konto im Rahmen einer routinemäßigen Sicherheitsprüfung, einer Postfachbereinigung oder eines IT-Audits zu verifizieren, zu bestätigen oder zu überprüfen. Sie wirkt harmlos und offiziell, doch die Bestätigungsschaltfläche öffnet eine gefälschte Anmeldeseite. Seriöse Dienste bitten Sie nur selten aus heiterem Himmel, Ihr Passwort erneut einzugeben; prüfen Sie, wohin der Link wirklich führt, und fragen Sie im Zweifel über einen bekannten Kanal bei Ihrem IT-Helpdesk nach.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>Angeblich haben Sie einen Preis, einen Gutschein oder ein kostenloses Handy gewonnen oder sind in einer Lotterie gezogen worden, oft bei einem Gewinnspiel, an dem Sie nie teilgenommen haben. Um den Gewinn einzufordern, sollen Sie eine kleine Gebühr zahlen, Ihre Bankdaten angeben oder ein Formular voller persönlicher Daten ausfüllen. Ein Gewinn, der Geld kostet, ist kein Gewinn. Unbekannte Absender, überschwängliche Formulierungen, viele Ausrufezeichen und eine kurze Frist zum Einlösen verraten diesen Trick.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>Die Nachricht warnt, dass bald etwas abläuft: Ihr Passwort, Ihr Postfachspeicher, ein Domainname, eine Lizenz oder Ihre Treuepunkte. Wenn Sie nicht vor Ablauf einer knappen Frist handeln, verlieren Sie angeblich den Zugang oder Ihre Daten. Die kurze Frist soll Sie vom Nachdenken abhalten. Dienste zeigen solche Hinweise in ihrer eigenen App oder auf ihrer eigenen Website an; gehen Sie also direkt dorthin, statt dem Link zu folgen.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>Der Betrüger schreibt als Freund, Verwandter oder Kollege, mal von einem gehackten Konto, mal von einer täuschend ähnlichen Adresse. Der Ton ist locker und persönlich: ein geteiltes Dokument, das Sie sich ansehen sollen, Fotos oder die Bitte, schnell etwas Geld zu leihen, weil die Person im Ausland festsitzt. Prüfen Sie, ob Stil und Adresse wirklich zu der Person passen, und kontaktieren Sie sie auf einem anderen Weg, bevor Sie klicken oder zahlen.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>Statt zu drohen, bietet die falsche Bank etwas Angenehmes an: eine Rückerstattung, einen Cashback-Bonus, einen besseren Zinssatz oder eine neue Sicherheitsfunktion, die Sie aktivieren sollen. Der freundliche Ton macht Sie unvorsichtig, und der Link oder das Formular sammelt dann Ihre Anmelde- und Kartendaten. Ein Bankangebot, für das Ihr Passwort, Ihre PIN oder Ihre vollständige Kartennummer nötig ist, ist immer Betrug, wie freundlich es auch formuliert sein mag.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>Der Absender gibt sich als Ministerium, Polizei, Gericht, Rathaus oder Sozialbehörde aus. Er kündigt ein Bußgeld, ein Ermittlungsverfahren, eine zu beantragende Leistung oder ein zu erneuerndes Dokument an und verlangt eine Zahlung oder Ihre Ausweisdaten. Behörden verlangen keine Zahlung per Geschenkkarte oder über einen Link in einer E-Mail; prüfen Sie die Adresse sorgfältig und suchen Sie die Kontaktdaten der Behörde selbst heraus.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Eine Nachricht gibt vor, vom Finanzamt zu stammen, und kündigt eine Steuererstattung, einen Fehler in Ihrer Steuererklärung oder eine überfällige Steuerzahlung mit Säumniszuschlägen an. Sie sollen Ihre Bankdaten bestätigen oder ein Formular herunterladen. Finanzämter zahlen keine Erstattungen über einen Link in einer E-Mail aus und fragen auf diesem Weg nicht nach Kartendaten. Achten Sie auf täuschend ähnliche Behördendomains, dringende Fristen und Anhänge, die Sie nicht erwartet haben.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>Der Absender stellt sich als Opfer dar: ein gestrandeter Reisender, ein kranker Mensch, eine Witwe mit einem blockierten Erbe oder eine Hilfsorganisation nach einer Katastrophe. Die Geschichte ist rührend und bittet um Geld oder bietet Ihnen gegen einen kleinen Vorschuss einen Anteil an einem Vermögen an. Emotionaler Druck, ein unbekannter Absender und Zahlung per Überweisung, Geschenkkarte oder Kryptowährung sind die typischen Warnzeichen.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>Man teilt Ihnen mit, Ihr Computer sei infiziert, Ihr Konto sei gehackt worden oder jemand habe sich aus einem anderen Land angemeldet. Um das Problem zu beheben, sollen Sie sofort klicken, ein Programm installieren, eine Supportnummer anrufen oder Ihr Passwort auf einer verlinkten Seite zurücksetzen. Angst verleitet zu schnellem Handeln. Echte Sicherheitswarnungen fordern Sie nie auf, Software aus einer E-Mail zu installieren; melden Sie sich über die gewohnte Website an, um Ihr Konto zu prüfen.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>„$$$ JETZT GEWINNEN !!! &gt;&gt;&gt; Hier klicken &lt;&lt;&lt; ***“</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>„Sehr geehrte Kunte, wir haben eine ungewönliche Aktivitat auf Ihre Konto festgestelt.“</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>„Wenn Sie nicht innerhalb von 12 Stunden handeln, wird Ihr Konto endgültig gelöscht.“</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Eine „neue“ Sicherheitswarnung mit Datum aus dem Jahr 2009, die gerade in Ihrem Posteingang gelandet ist.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Eine Bank-Nachricht mit zerschossenem Layout, grellen Farben und ohne ordentliche Signatur oder Kontaktdaten.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Ein Lieferschein als delivery_note.html oder ein Dokument als report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Ein Link führt woanders hin, als sein Text anzeigt, oder zu einer unbekannten oder nachgeahmten Seite</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Ein Logo in den richtigen Farben, aber mit leicht verändertem Namen oder veränderter Form.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Eine Nachricht eines unbekannten Absenders ohne Betreff, im Text nur ein Link.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Eine Nachricht, die ständig einen bekannten Shop nennt, um vertrauenswürdig zu wirken, während der Link woandershin führt.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Eine Adresse, die auf @examp1e-bank.test statt auf @example-bank.test endet.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Ein Anhang namens invoice.pdf.exe, setup.scr oder update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Ein Anhang mit dem Namen doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Eine E-Mail mit leerem Betreff ist sehr wahrscheinlich eine Phishing-E-Mail</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Eine angehängte Rechnung einer Firma, bei der Sie nie etwas bestellt haben.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Ein Abmeldelink, der auf http://203.0.113.7/unsub.php?id=8812 zeigt.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Enthält den Namen eines bekannten Unternehmens</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>Der Nachrichtentext enthält das Bild einer bekannten Marke</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>Der Nachrichtentext enthält den Namen einer bekannten Marke</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>Im Nachrichtentext gibt es Unstimmigkeiten bei der Schrift</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Die E-Mail-Domain ähnelt stark dem Namen eines bekannten Unternehmens</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>Im Betreff gibt es Unstimmigkeiten bei der Schrift</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Leerer Nachrichtentext</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Leerer Betreff</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Fehler im Text</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>Die Dateiendung gehört zu einer ausführbaren Datei</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>Die Dateiendung ist ungewöhnlich</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Unstimmigkeiten bei der Schrift</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>Die Fußzeile enthält den Namen einer bekannten Marke</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>Die Fußzeile enthält merkwürdige Links</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Fußzeile: „(c) Northwind Parcels Group“ unter einer Nachricht, die von einer kostenlosen Webmail-Adresse kommt.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>Von: "Claire Dubois, Personalabteilung" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>Von: „Northwlnd Parcel Service“ statt „Northwind Parcel“.</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>Von: „Peter Lang“, aber unterschrieben ist die Nachricht mit „Mit freundlichen Grüßen, Maria Koenig, Finanzvorständin“.</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>Von: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>Von: security@bank-alerts-7731.example.net für eine Bank, deren Website bank.example ist.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Die Bilder sind schlecht platziert</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Bilder sind verzerrt, unscharf, überdecken den Text oder stehen an seltsamen Stellen, wie in einer hastigen Kopie einer echten Nachricht</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Das Logo ähnelt dem eines bekannten Unternehmens</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Das Logo eines Unternehmens wird verwendet</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Ein oder mehrere Links führen zu einer merkwürdigen URL</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Mindestens ein Link führt zu einer merkwürdigen URL</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Nur ein Anhang, überhaupt kein Text.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>Die Empfängeradresse ist ein Verteiler, den ich nicht kenne</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>Die Empfängeradresse ist merkwürdig</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>Der Empfängername ist merkwürdig</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>Der Absendername passt nicht zur E-Mail-Adresse</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>Der Absendername ähnelt einer bekannten Marke</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>Die Absenderadresse ist merkwürdig</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>Der Absendername ist merkwürdig</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>Die Sendezeit fehlt</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>Die Sendezeit liegt in der Zukunft</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Die Sendezeit ist unbekannt oder fehlt</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Gesendet von payroll@company.example, bittet aber um Antwort an payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Mehrere Schriftarten und -größen in einem Absatz gemischt oder Wörter in seltsamen fetten Großbuchstaben.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Betreff: „Wichtiger Hinweis zur Aktualisierung des Sicherheitsstatus Ihres Kontos Überprüfung sofort erforderlich um eine Sperrung zu vermeiden“.</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Betreff: „Northwind Parcel: gute Nachrichten“, doch der Text bittet nur um das Ausfüllen einer Umfrage für eine Geschenkkarte.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Betreff: „Re: Ihr Dokument...“ oder nur „Hallo Liebes“ von jemandem, dem Sie nie geschrieben haben.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Betreff: „DRINGEND: Bestätigen Sie Ihre Daten innerhalb von 24 Stunden“.</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Betreff: „Ihr K0nto wurd GESPERRRT“ oder Buchstaben aus verschiedenen Alphabeten gemischt.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>Der Anhang ist ein Programm, das beim Öffnen startet, etwa .exe, .scr oder .js, manchmal hinter einer doppelten Dateiendung versteckt</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>Der Name des Anhangs ist merkwürdig</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>Der Dateityp des Anhangs passt nicht zu dem, was er sein soll, etwa eine Webseite oder ein Disk-Image statt eines Dokuments</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>Der Nachrichtentext enthält eine weitere E-Mail-Adresse, die sich von der Absenderadresse unterscheidet</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>Der Nachrichtentext nutzt einen bekannten Markennamen, um Vertrauen zu wecken, aber Absender oder Links gehören nicht zu dieser Marke</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>Die Nachricht beginnt mit „Sehr geehrter geschätzter Kunde“ oder nennt einen Namen, der nicht Ihrer ist.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>Der Nachrichtentext ist leer</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>Die Aufforderung im Nachrichtentext ist merkwürdig</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>Die E-Mail enthält einen Anhang mit einem merkwürdigen Dateinamen</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>Die E-Mail drängt zur Eile oder setzt eine Frist</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>Die Sendezeit der E-Mail liegt sehr weit zurück</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>Der Betreff ist zu lang</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>Der Betreff ist merkwürdig</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>Der Betreff fordert zu dringendem Handeln oder zum Einhalten einer Frist auf</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>Die Fußzeile verweist auf eine bekannte Marke oder verwendet ein Wort, das dem Namen einer bekannten Marke sehr ähnelt</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>Die Gesamtdarstellung wirkt unprofessionell</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>Das Firmenlogo ähnelt dem Logo eines berühmten Unternehmens</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>Das Logo überdeckt den Text, ist verzerrt oder steht mitten in einem Satz.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>Das Postfach zeigt für die Nachricht überhaupt kein Datum an.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>Die Nachricht verlangt etwas Ungewöhnliches wie Passwörter, Zahlungen, Geschenkkarten oder Verschwiegenheit, am üblichen Ablauf vorbei</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>Die Nachricht hat einen Anhang, den Sie weder angefordert haben noch von diesem Absender erwarten</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>Die Nachricht gibt an, an einem Datum gesendet worden zu sein, das noch gar nicht erreicht ist</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>Die Nachricht spricht Sie mit einer allgemeinen Anrede oder mit einem Namen an, der nicht Ihrer ist</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>Die Nachricht wirkt insgesamt nachlässig: zerschossenes Layout, grelle Farben, keine ordentliche Signatur und keine Kontaktdaten</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>Die Nachricht ging nicht an Ihre eigene Adresse oder verbirgt, an wen sie geschickt wurde</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>Der angezeigte Absendername passt nicht zu der Adresse, von der die Nachricht tatsächlich kommt</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>Die Person oder Firma, die die Nachricht unterschreibt, ist nicht die, die als Absender angezeigt wird</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>Das echte Logo Ihrer Bank oben in einer Nachricht, die von einer Adresse ohne jeden Bezug zur Bank kommt.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>Die Empfängeradresse ist ein Verteiler, den ich noch nie gesehen habe</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>Der Absendername enthält eine bekannte Marke oder ähnelt einer bekannten Marke</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>Die Domain des Absenders ahmt die einer bekannten Firma nach, mit einem vertauschten, zusätzlichen oder fehlenden Zeichen</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>Die Absenderadresse enthält einen merkwürdigen Namen oder Domainnamen</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>Der Name des Absenders ist merkwürdig</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>Die Sendezeit liegt zu weit zurück</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>Die Signatur in der Fußzeile passt nicht zum Namen des Absenders</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>Der Betreff enthält den Namen eines bekannten Unternehmens, aber der Inhalt hat nichts mit diesem Unternehmen zu tun</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>Der Betreff ist viel länger als üblich und reiht alarmierende Wörter aneinander, um offiziell zu wirken</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>Der Betreff ist zu kurz, oder der Satz ist unvollständig oder ungewöhnlich</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>Der Text enthält Rechtschreib-, Grammatik- oder Übersetzungsfehler, die eine echte Firma nicht verschicken würde</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>Der Text zeigt https://bank.example, doch der Link führt in Wahrheit zu http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Der Betreff enthält Fehler, zum Beispiel Grammatik- oder Tippfehler, ...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Der Text enthält zu viele Sonderzeichen</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>An: all-customers-2025@lists.example.net, eine Liste, die Sie nie abonniert haben.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>An: undisclosed-recipients oder eine Adresse, die nicht Ihre ist, etwa a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Wir haben 2025, aber laut der Nachricht wurde sie am 14. März 2031 gesendet.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Zu viele Sonderzeichen im Text</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Nachricht mit Zeitdruck oder Frist</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Betreff mit Zeitdruck oder Frist</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>Wir erwarten keinen Anhang</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Noch eine weitere E-Mail-Adresse im Nachrichtentext</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Ihre Vorgesetzte bittet Sie per E-Mail, Geschenkkarten zu kaufen und ihr die Codes zu schicken.</translation>
    </message>
</context>
</TS>
