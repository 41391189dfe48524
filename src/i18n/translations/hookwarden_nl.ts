<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden helpt gebruikers hun beveiligingsbewustzijn te vergroten. Door de uitdagingen in spelvorm te voltooien, leren zij veel soorten aanvallen te herkennen en te vermijden.</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Het Tolvex-project ontwikkelt een lokale beveiligingstoolbox die veel beveiligingstools als plug-ins samenbrengt en hun resultaten combineert tot één persoonlijke risicoscore. Hookwarden is een van deze plug-ins en voegt daar uw phishingbewustzijn aan toe.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark is een kleine studio die zich toelegt op beveiligingsbewustzijn. Wij geloven dat mensen het best leren wanneer ze plezier hebben in wat ze doen. Daarom maken we van de lessen over cyberbeveiliging korte spellen en trainingen die in een drukke dag passen. Ons team brengt beveiligingsspecialisten, ontwerpers en docenten samen met één gemeenschappelijk doel: iedereen helpen online dreigingen te herkennen en er met zelfvertrouwen op te reageren.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Terug naar e-mail</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Kan de URL niet openen: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>Kan de e-mail niet laden!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Bezig met beoordelen...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;geen beschrijving&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;geen voorbeeld&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;fout: geen soorten phishing&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Aantal aanwijzingen:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Uw score voor deze e-mail: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Te veel mislukte pogingen: dit account is vergrendeld. Probeer het over %1 opnieuw.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Te veel mislukte pogingen: dit account is tijdelijk vergrendeld. Probeer het later opnieuw.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Account vergrendeld</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Mijn account verwijderen</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Uw account is verwijderd</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Voer uw wachtwoord in om uw account te verwijderen</translation>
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
        <translation>E-mail</translation>
    </message>
    <message id="auth.guestName">
        <source>Guest %1</source>
        <translation>Gast %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organisatie</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Nieuw wachtwoord instellen</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Uw wachtwoord is gewijzigd. Meld u aan met uw nieuwe wachtwoord.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Wachtwoord gewijzigd</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Wachtwoord niet gewijzigd</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Herstelcode</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Ik heb een herstelcode</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>De code is onjuist of verlopen. Vraag de beheerder van uw organisatie om een nieuwe.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>De beheerder van uw organisatie geeft u een herstelcode voor %1. Vul die hier in, samen met uw nieuwe wachtwoord.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Er wordt geen e-mail verstuurd: de beheerder van uw organisatie geeft u een code om een nieuw wachtwoord in te stellen.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Herstel aangevraagd</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Wachtwoord opnieuw instellen</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Er is een e-mail om uw wachtwoord opnieuw in te stellen verzonden naar: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>Verzenden van de e-mail om het wachtwoord opnieuw in te stellen is mislukt</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Voer uw e-mailadres in om uw wachtwoord opnieuw in te stellen</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Controleer uw mailbox en volg de instructies om uw wachtwoord opnieuw in te stellen.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>E-mail om het wachtwoord opnieuw in te stellen is verzonden</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Wachtwoord opnieuw instellen</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Anoniem inloggen</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>E-mailadres of wachtwoord is onjuist</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Inloggen mislukt</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Hebt u al een account? Inloggen</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Registreren</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Registratie mislukt</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Account aanmaken</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Voer uw wachtwoord in om uw profiel bij te werken</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Profiel bijwerken</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Profiel bijwerken</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Dit e-mailadres wordt al gebruikt door een ander account</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Gebruikersgegevens zijn bijgewerkt.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Gebruiker bijgewerkt</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>Het wachtwoord komt niet overeen met onze gegevens.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Verificatie mislukt</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 van %2 antwoorden, gemiddeld %3 %, %4 % nodig</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>Vanaf nu kiest u ook de phishingkenmerken die u in elke zone vindt.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>Vanaf nu geeft u ook aan om welke soorten phishing het bij de e-mail gaat.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>Vanaf nu markeert u bij een phishingmail ook de zones waar de problemen zitten.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>De tijd is om – geteld als legitiem</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Beleid niet geaccepteerd</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Door het vakje aan te vinken, gaat u akkoord met ons beleid</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Beleid bekijken</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Ga akkoord met ons beleid door het vakje aan te vinken voordat u een nieuw account aanmaakt</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>Een naam moet beginnen met een letter (a-z), mag alleen letters en cijfers bevatten en geen speciale tekens.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Dit is een verplicht veld.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>Het wachtwoord moet minstens 8 tekens lang zijn en minstens één hoofdletter, één kleine letter en één cijfer bevatten</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Antwoorden die nog verzonden worden: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Andere spellen</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Gegevens ophalen...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Gemiddeld</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Gevorderd</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Help &amp; feedback</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Ranglijst</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Gebruikersprofiel</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Terug naar dashboard</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>Er is iets misgegaan!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Er is iets misgegaan. Probeer het later opnieuw.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden kan niet starten</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>Er kan niet in de gegevensmap worden geschreven:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>De schijf is vol. Maak ruimte vrij op de schijf met deze map:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>De spelgegevens kunnen niet worden opgeslagen:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>De opgeslagen spelgegevens zijn beschadigd en kunnen niet opzij worden gezet, omdat er niet in de gegevensmap kan worden geschreven:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>De opgeslagen spelgegevens komen van een nieuwere versie van Hookwarden. Speel met die versie:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Er ging iets mis bij het starten van het spel.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>De details staan in %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Sorry, we konden uw gegevens niet vinden!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>Er is iets misgegaan!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>Gebruikersgegevens zijn bijgewerkt!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;leeg onderwerp&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>E-mailadres van afzender niet gevonden</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>Phishing</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>Legitiem</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>Uw score voor deze e-mail:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>Cc:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Aantal bijlagen:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Deze e-mail heeft geen bijlagen</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Deze e-mail is te groot om te worden weergegeven.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;onbekende verzendtijd&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Verzendtijd:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>onbekende-bijlage</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;geen cc&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;onbekend e-mailadres ontvanger&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;onbekend e-mailadres afzender&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>Een bijlage van een e-mail kan een phishingbijlage zijn. (Om veiligheidsredenen zijn de bijlagen uit de oorspronkelijke e-mail verwijderd)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Waarschuwing!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Is dit een phishingmail?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Waar zitten de probleemzones?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Welke aanwijzingen voor phishing zijn er?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Om welke soorten phishing gaat het?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Uw score:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Juist antwoord:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Analysetijd</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;leeg&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Kan het resultaat niet laden. Probeer het later opnieuw.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Meer informatie over phishingmails</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>U hebt alle vragen beantwoord</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Laat me de aanwijzingen in de e-mail zien</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Uw antwoord:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>Gevonden</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Gemist</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>Er valt niets aan te wijzen in deze e-mail.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>De bijlage past bij deze afzender en heeft een gewoon bestandstype.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Elke link gaat waar de tekst zegt: het echte adres staat ernaast.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Er is geen bijlage om te openen.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>Het adres van de afzender hoort bij de organisatie namens wie de e-mail spreekt en is correct gespeld.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Een teken dat deze e-mail veilig is</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Laat het zien</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>De e-mail als geheel</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Iets in dit deel verraadt de e-mail.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>Spelen maar!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>U bent nu op niveau</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>Phishing is een vorm van social engineering waarbij een aanvaller zich voordoet als een betrouwbare persoon of organisatie om slachtoffers te verleiden gevoelige informatie prijs te geven, zoals wachtwoorden, bankgegevens of creditcardnummers, of om schadelijke software te installeren. In plaats van in computersystemen in te breken, maakt phishing misbruik van menselijk vertrouwen, nieuwsgierigheid, angst en haast. Aanvallers benaderen hun slachtoffers via e-mail, sms, telefoon of sociale netwerken, en hun berichten bootsen vaak bekende bedrijven, banken of overheidsdiensten na.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>E-mailphishing is de meest voorkomende vorm van phishing. Bij massaphishing sturen aanvallers hetzelfde frauduleuze bericht naar een enorm aantal ontvangers, in de hoop dat een paar van hen erin trappen. Deze e-mails zijn niet op iemand in het bijzonder gericht: ze bootsen berichten na van banken, bezorgdiensten, webwinkels, werkgevers of overheidsinstanties. Een typische phishingmail wekt een gevoel van urgentie, bijvoorbeeld door te beweren dat een account wordt opgeheven of dat een betaling is mislukt, en vraagt de lezer om direct actie te ondernemen. Het adres van de afzender lijkt vaak echt, met een licht afwijkend gespelde domeinnaam of een vertrouwde weergavenaam. Het bericht bevat meestal een link naar een nepwebsite die om wachtwoorden of betaalgegevens vraagt, of een bijlage die schadelijke software installeert zodra die wordt geopend.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Phishingaanwijzingen</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Soorten phishing</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Verwijzingen</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Mijn instellingen wijzigen</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Deel uw score om de ranglijst te bekijken</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Ranglijst</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Spelersprofiel</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Spelersprofiel instellen</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Mijn geregistreerde e-mailadres gebruiken</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Alleen e-mailsjabloon gebruiken</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Aangepast profiel</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Aanpassen</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Spelersprofiel</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Mijn score delen met</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Mijn organisatie</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Door het vakje aan te vinken, gaat u ermee akkoord uw score te delen met de geselecteerde partij</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Deel uw score met alle Hookwarden-spelers die hun score ook delen. U kunt dan de ranglijst van alle spelers in de community bekijken</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Deel uw score met alle Hookwarden-spelers in uw organisatie die hun score ook delen. U kunt dan de ranglijst van alle spelers in uw organisatie bekijken</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Deel uw score met de Tolvex Toolbox. De Tolvex Toolbox gebruikt uw score om uw risicoscore te berekenen</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Testfrequentie</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Een test doen wanneer ik wil</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Herinner me elke dag aan een test (om 20.00 uur)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Herinner me elke week aan een test (op maandag om 20.00 uur)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Herinner me elke maand aan een test (op de eerste maandag om 20.00 uur)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>Het is tijd voor uw missie</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>van vandaag</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>van deze week</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>van deze maand</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>van deze minuut</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Help &amp; feedback</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>Ik heb een e-mail ontvangen die mogelijk een phishingmail is. Hoe kan ik die melden?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Meld deze hier: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Hartelijk dank!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Bedankt dat u uw mening met ons deelt. Uw ticketnummer: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Oeps!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>Er is iets misgegaan! Probeer het later opnieuw of stuur ons een e-mail naar: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Verbinden met de TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Bezig met verbinden met de TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Verbonden met de TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Verbinden met de TolvexToolbox is mislukt</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Beantwoorde e-mails verbergen</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Details verbergen</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Venster verplaatsen</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Details tonen</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Alle e-mails tonen</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Account wordt verwijderd...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>Het bevestigde wachtwoord komt niet overeen</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Er is een probleem opgetreden bij het registreren. Probeer het opnieuw</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Bijwerken van gebruiker is mislukt</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Snel starten</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>E-maillijst</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Beginnen met de e-maillijst</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>Elke 3 dagen</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Herinner me elke 3 dagen aan een test</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Tweewekelijks</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Herinner me elke 2 weken aan een test</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>Elke minuut</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Herinner me elke minuut aan een test</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Laat ons weten wat u van deze app vindt</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Uw organisatie</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Beheerder</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organisatie</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>U bent ingelogd als anonieme gebruiker</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Anonieme gebruiker</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Gebruikersprofiel</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Profiel instellen</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Profiel bijwerken</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Oeps!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Er is iets misgegaan. Probeer het later opnieuw!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Laden ...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Voer een getal in, bijv. 250 – zonder dollarteken en zonder centen</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Voer een getal in.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>Het bevestigde wachtwoord komt niet overeen</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Gegevens van de afzender</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Gegevens van de ontvanger</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Verzendtijd</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Berichttekst</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Bijlage</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Bankfraude</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Pakketfraude</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>CEO-fraude</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>Het factuurprobleem</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>De routinecontrole</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>De prijswinnaar</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>De vervaldatum</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>De vriendentactiek</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>De vriendelijke bank</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>De overheidstruc</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>Het belastingbericht</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>Het slachtoffer</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>Paniek over een virus of gehackt account</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Een bericht beweert afkomstig te zijn van uw bank of creditcardmaatschappij en meldt dat een betaling is geblokkeerd, dat een kaart is bevroren of dat een vreemde overboeking uw goedkeuring nodig heeft. De link leidt naar een kopie van de inlogpagina van de bank die uw wachtwoord, kaartnummer of eenmalige code vastlegt. Echte banken vragen hier nooit per e-mail om: controleer het domein van de afzender, houd de muisaanwijzer boven links en open zelf uw bankapp in plaats van te klikken.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Een nepkoerier laat u weten dat een pakket niet kon worden bezorgd, bij de douane wordt vastgehouden of dat er een klein bedrag nodig is voor een nieuwe bezorging. Het doel is om via een volglink uw kaartgegevens te bemachtigen of u een zogenaamd verzendlabel te laten openen dat in werkelijkheid malware is. Vraag uzelf af of u een pakket verwacht, vergelijk de afzender met de vervoerder die u echt gebruikt en volg zendingen alleen op de eigen website van de winkel of de vervoerder.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>De aanvaller doet zich voor als uw directeur of een senior manager en vraagt om een dringende, vertrouwelijke gunst: een overboeking naar een nieuwe leverancier, cadeaukaarten of een wijziging van het rekeningnummer voor de salarisbetaling. Het afzenderadres verschilt vaak maar één teken van het echte of is een privé-webmailaccount. Geheimhouding, tijdsdruk en het verzoek om de gebruikelijke procedure over te slaan zijn de waarschuwingssignalen; vraag telefonisch om bevestiging via een bekend nummer.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>U krijgt te horen dat een factuur niet is betaald, dat de verlenging van een abonnement is mislukt of dat er twee keer is afgeschreven, en dat u uw betaalgegevens moet bijwerken of de bijgevoegde factuur moet openen. Oplichters rekenen op de angst om een dienst kwijt te raken of een onverwachte rekening te krijgen. Let op facturen voor dingen die u nooit hebt besteld, algemene aanheffen en vreemde bijlagen, en controleer uw account door rechtstreeks in te loggen in plaats van via het bericht.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>De e-mail vraagt u uw account te verifiëren, te bevestigen of te controleren als onderdeel van een routinematige beveiligingscontrole, een opschoning van de mailbox of een IT-audit. Het bericht ziet er onschuldig en officieel uit, maar de bevestigingsknop opent een nep-inlogpagina. Echte diensten vragen u zelden zomaar om uw wachtwoord opnieuw in te voeren; controleer waar de link echt naartoe leidt en vraag bij twijfel uw IT-helpdesk om raad via een bekend kanaal.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>U hebt zogenaamd een prijs, de loterij, een waardebon of een gratis telefoon gewonnen, vaak in een wedstrijd waaraan u nooit hebt meegedaan. Om de prijs op te eisen moet u een klein bedrag betalen, uw bankgegevens doorgeven of een formulier vol persoonlijke gegevens invullen. Een prijs die geld kost, is geen prijs. Onbekende afzenders, uitbundige taal, veel uitroeptekens en een korte termijn om de prijs te claimen verraden deze truc.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>Het bericht waarschuwt dat er iets op het punt staat te verlopen: uw wachtwoord, de opslagruimte van uw mailbox, een domeinnaam, een licentie of uw spaarpunten. Als u niet vóór een krappe deadline actie onderneemt, verliest u zogenaamd de toegang of uw gegevens. De korte termijn moet voorkomen dat u gaat nadenken. Diensten tonen zulke meldingen in hun eigen app of op hun eigen website, dus ga daar rechtstreeks naartoe in plaats van de link te volgen.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>De oplichter schrijft als vriend, familielid of collega, soms vanaf een gehackt account, soms vanaf een adres dat er sterk op lijkt. De toon is informeel en persoonlijk: een gedeeld document om te bekijken, foto's om te zien of een dringend verzoek om snel wat geld te lenen omdat de persoon in het buitenland vastzit. Controleer of de schrijfstijl en het adres echt bij de persoon passen en neem op een andere manier contact op voordat u klikt of betaalt.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>In plaats van te dreigen biedt de nepbank iets aangenaams aan: een terugbetaling, een cashbackbonus, een betere rente of een nieuwe beveiligingsfunctie om te activeren. De vriendelijke toon verlaagt uw waakzaamheid, en de link of het formulier verzamelt vervolgens uw inlog- en kaartgegevens. Een aanbod van een bank waarvoor uw wachtwoord, pincode of volledige kaartnummer nodig is, is altijd oplichting, hoe vriendelijk het ook is geformuleerd.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>De afzender doet zich voor als een ministerie, de politie, een rechtbank, een gemeente of een uitkeringsinstantie. Het bericht kondigt een boete, een onderzoek, een aan te vragen uitkering of een te vernieuwen document aan, en vraagt om een betaling of uw identiteitsgegevens. Overheidsinstanties eisen geen betaling via cadeaukaarten of via een link in een e-mail; controleer het adres zorgvuldig en zoek de contactgegevens van de instantie zelf op.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Een bericht beweert afkomstig te zijn van de fiscus en kondigt een belastingteruggave, een fout in uw aangifte of een achterstallige belastingbetaling met boetes aan. U wordt gevraagd uw bankgegevens te bevestigen of een formulier te downloaden. De fiscus betaalt geen teruggaven uit via een link in een e-mail en vraagt niet op deze manier om kaartgegevens. Let op nagemaakte overheidsdomeinen, dringende deadlines en bijlagen die u niet verwachtte.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>De afzender presenteert zich als slachtoffer: een gestrande reiziger, een zieke, een weduwe met een geblokkeerde erfenis of een goed doel na een ramp. Het verhaal is aangrijpend en vraagt om geld, of biedt u een deel van een fortuin aan in ruil voor een klein voorschot. Emotionele druk, een onbekende afzender en betaling via overboeking, cadeaukaart of cryptovaluta zijn de veelzeggende signalen.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>U krijgt te horen dat uw computer is besmet, dat uw account is gehackt of dat iemand vanuit een ander land heeft ingelogd. Om dat op te lossen moet u direct klikken, een programma installeren, een supportnummer bellen of uw wachtwoord opnieuw instellen op een gelinkte pagina. Angst zet mensen aan tot snel handelen. Echte beveiligingsmeldingen vragen u nooit om software vanuit een e-mail te installeren; log in via de gebruikelijke website om uw account te controleren.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>"$$$ WIN NU !!! &gt;&gt;&gt; Klik hier &lt;&lt;&lt; ***"</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>"Beste klant, wij hebben een ongebruikelijke activitijd op u account gedetecteert."</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>"Als u niet binnen 12 uur reageert, wordt uw account definitief verwijderd."</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Een "nieuwe" beveiligingswaarschuwing uit 2009 die net in uw inbox is binnengekomen.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Een bankbericht met kapotte opmaak, vloekende kleuren en zonder fatsoenlijke ondertekening of contactgegevens.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Een pakbon verstuurd als delivery_note.html of een document als report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Een link leidt ergens anders heen dan de tekst laat zien, of naar een onbekende of nagemaakte site</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Een logo met de juiste kleuren, maar met een licht veranderde naam of vorm.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Een bericht van een onbekende afzender zonder onderwerp, met alleen een link in de tekst.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Een bericht dat steeds een bekende winkel noemt om betrouwbaar over te komen, terwijl de link ergens anders heen gaat.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Een adres dat eindigt op @examp1e-bank.test in plaats van @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Een bijlage met de naam invoice.pdf.exe, setup.scr of update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Een bijlage met de naam doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Een e-mail met een leeg onderwerp is zeer waarschijnlijk een phishingmail</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Een bijgevoegde factuur van een bedrijf waar u nooit iets hebt besteld.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Een afmeldlink die verwijst naar http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Bevat de naam van een bekend bedrijf</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>De berichttekst bevat een afbeelding van een bekend merk</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>De berichttekst bevat de naam van een bekend merk</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>De berichttekst bevat afwijkende lettertypen</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Het e-maildomein lijkt sterk op de naam van een bekend bedrijf</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>Het onderwerp bevat afwijkende lettertypen</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Lege berichttekst</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Leeg onderwerp</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Fout in de tekst</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>De bestandsextensie hoort bij een uitvoerbaar bestand</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>De bestandsextensie is vreemd</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Afwijkende lettertypen</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>De voettekst bevat de naam van een bekend merk</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>De voettekst bevat vreemde links</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Voettekst: "(c) Northwind Parcels Group" onder een bericht dat vanaf een gratis webmailadres is verstuurd.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>Van: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>Van: "Northwlnd Parcel Service" in plaats van "Northwind Parcel".</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>Van: "Peter Lang", maar het bericht is ondertekend met "Met vriendelijke groet, Maria Koenig, financieel directeur".</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>Van: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>Van: security@bank-alerts-7731.example.net voor een bank waarvan de site bank.example is.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Afbeeldingen zijn slecht geplaatst</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Afbeeldingen zijn uitgerekt, wazig, overlappen de tekst of staan op vreemde plekken, zoals in een haastige kopie van een echt bericht</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logo lijkt op dat van een bekend bedrijf</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Het logo van een bedrijf wordt gebruikt</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Een of meer links verwijzen naar een vreemde URL</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Minstens één link verwijst naar een vreemde URL</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Alleen een bijlage, helemaal geen tekst.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>Het e-mailadres van de ontvanger is een mailinglijst die ik niet ken</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>Het e-mailadres van de ontvanger is vreemd</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>De naam van de ontvanger is vreemd</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>De naam van de afzender komt niet overeen met het e-mailadres</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>De naam van de afzender lijkt op een bekend merk</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>Het e-mailadres van de afzender is vreemd</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>De naam van de afzender is vreemd</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>De verzendtijd ontbreekt</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>De verzendtijd ligt in de toekomst</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>De verzendtijd is onbekend of ontbreekt</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Verzonden vanaf payroll@company.example, maar vraagt u te antwoorden aan payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Meerdere lettertypen en -groottes door elkaar in één alinea, of woorden in vreemde vetgedrukte hoofdletters.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Onderwerp: "Belangrijke mededeling over de update van de beveiligingsstatus van uw account verificatie direct vereist om blokkering te voorkomen".</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Onderwerp: "Northwind Parcel: goed nieuws", terwijl de tekst u alleen vraagt een enquête voor een cadeaukaart in te vullen.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Onderwerp: "Re: uw document..." of alleen "Hallo lieverd" van iemand aan wie u nooit hebt geschreven.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Onderwerp: "DRINGEND: bevestig uw gegevens binnen 24 uur".</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Onderwerp: "Uw acount is GEBLOKEERT" of letters uit verschillende alfabetten door elkaar.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>De bijlage is een programma dat start zodra u het opent, zoals .exe, .scr of .js, soms verstopt achter een dubbele extensie</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>De naam van de bijlage is vreemd</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>Het bestandstype van de bijlage past niet bij wat het zegt te zijn, zoals een webpagina of schijfkopie in plaats van een document</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>De berichttekst bevat nog een ander e-mailadres dat verschilt van dat van de afzender</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>De berichttekst leunt op een bekende merknaam om uw vertrouwen te winnen, maar de afzender of de links horen niet bij dat merk</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>Het bericht begint met "Beste gewaardeerde klant" of is gericht aan een naam die niet de uwe is.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>De berichttekst is leeg</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>Het verzoek in de berichttekst is vreemd</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>De e-mail bevat een bijlage met een vreemde bestandsnaam</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>De e-mail zet aan tot haast of noemt een deadline</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>De verzendtijd van de e-mail ligt zeer ver in het verleden</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>Het onderwerp is te lang</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>Het onderwerp is vreemd</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>Het onderwerp vraagt om dringende actie of noemt een deadline</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>De voettekst verwijst naar een bekend merk of gebruikt een woord dat sterk lijkt op de naam van een bekend merk</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>De algehele opmaak is niet professioneel</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>Het bedrijfslogo lijkt op dat van een beroemd bedrijf</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>Het logo overlapt de tekst, is uitgerekt of staat midden in een zin.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>De mailbox toont helemaal geen datum voor het bericht.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>Het bericht vraagt iets ongewoons, zoals wachtwoorden, betalingen, cadeaukaarten of geheimhouding, buiten de normale gang van zaken om</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>Het bericht heeft een bijlage waar u niet om hebt gevraagd en die u niet van deze afzender verwacht</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>Het bericht zegt verzonden te zijn op een datum die nog niet is aangebroken</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>Het bericht spreekt u aan met een algemene aanhef of met een naam die niet de uwe is</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>Het bericht ziet er als geheel slordig uit: kapotte opmaak, vloekende kleuren, geen fatsoenlijke ondertekening of contactgegevens</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>Het bericht is niet naar uw eigen adres gestuurd, of het verbergt naar wie het is gestuurd</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>De getoonde naam van de afzender past niet bij het adres waar het bericht echt vandaan komt</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>De persoon of het bedrijf dat het bericht ondertekent, is niet degene die als afzender wordt getoond</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>Het echte logo van uw bank boven een bericht dat van een adres komt dat er niets mee te maken heeft.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>Het e-mailadres van de ontvanger is een mailinglijst die ik nog nooit heb gezien</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>De naam van de afzender bevat een bekend merk of lijkt op een bekend merk</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>Het domein van de afzender bootst dat van een bekend bedrijf na, met een verwisseld, extra of ontbrekend teken</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>Het e-mailadres van de afzender bevat een vreemde naam of domeinnaam</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>De afzendernaam is vreemd</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>De verzendtijd ligt te ver in het verleden</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>De handtekening in de voettekst komt niet overeen met de naam van de afzender</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>Het onderwerp bevat de naam van een bekend bedrijf, maar de inhoud heeft niets met dat bedrijf te maken</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>Het onderwerp is veel langer dan normaal en stapelt alarmerende woorden op om officieel over te komen</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>Het onderwerp is te kort, of de zin is onvolledig of ongebruikelijk</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>De tekst bevat spel-, grammatica- of vertaalfouten die een echt bedrijf niet zou versturen</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>De tekst toont https://bank.example, maar de link gaat in werkelijkheid naar http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Het onderwerp bevat fouten, zoals grammaticafouten, typefouten, ...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Er staan te veel speciale tekens in de tekst</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>Aan: all-customers-2025@lists.example.net, een lijst waarop u zich nooit hebt ingeschreven.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>Aan: undisclosed-recipients, of een adres dat niet van u is, zoals a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Het is 2025, maar volgens het bericht is het verzonden op 14 maart 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Te veel speciale tekens in de tekst</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Bericht met urgentie/deadline</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Onderwerp met urgentie/deadline</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>We verwachten geen bijlage</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Nog een ander e-mailadres in de berichttekst</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Uw leidinggevende vraagt u per e-mail cadeaukaarten te kopen en de codes terug te sturen.</translation>
    </message>
</context>
</TS>
