<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden își propune să-i ajute pe utilizatori să devină mai atenți la securitate: rezolvând provocări sub forma unui joc, utilizatorul va învăța să detecteze și să evite multe tipuri de atacuri.</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Proiectul Tolvex dezvoltă o trusă locală de securitate, care reunește numeroase instrumente de securitate sub formă de pluginuri și combină rezultatele lor într-un singur scor personal de risc. Hookwarden este unul dintre aceste pluginuri și adaugă la acest scor nivelul dvs. de vigilență față de phishing.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark este un mic studio dedicat conștientizării în materie de securitate. Credem că oamenii învață cel mai bine atunci când le place ceea ce fac, așa că transformăm lecțiile de securitate cibernetică în jocuri scurte și sesiuni de instruire care încap chiar și într-o zi aglomerată. Echipa noastră reunește specialiști în securitate, designeri și profesori care au un obiectiv comun: să-i ajute pe toți să recunoască amenințările online și să reacționeze la ele cu încredere.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Înapoi la e-mail</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Nu se poate deschide adresa URL: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Detalii</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>E-mailul nu poate fi încărcat!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Se evaluează...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Exemplu</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;fără descriere&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;fără exemplu&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;eroare: niciun tip de phishing&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Număr de indicii:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Scorul dvs. pentru acest e-mail: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Trimiteți</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Prea multe încercări eșuate: acest cont este blocat. Încercați din nou peste %1.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Prea multe încercări eșuate: acest cont este blocat temporar. Încercați din nou mai târziu.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Cont blocat</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Ștergeți contul</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Contul dvs. a fost șters</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Cont șters</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Introduceți parola pentru a vă șterge contul</translation>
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
        <translation>Invitat %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Parolă nouă</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organizație</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Setează parola nouă</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Parola a fost schimbată. Conectați-vă cu parola nouă.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Parolă schimbată</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Parola nu a fost schimbată</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Cod de resetare</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Am un cod de resetare</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>Codul este greșit sau a expirat. Cereți unul nou administratorului organizației.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>Administratorul organizației vă dă un cod de resetare pentru %1. Introduceți-l aici împreună cu parola nouă.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Nu se trimite niciun e-mail: administratorul organizației vă dă un cod pentru a seta o parolă nouă.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Resetare solicitată</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Resetați parola</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Un e-mail pentru resetarea parolei a fost trimis la adresa: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>Trimiterea e-mailului de resetare a parolei a eșuat</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Introduceți adresa de e-mail pentru a reseta parola</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Verificați-vă e-mailul și urmați instrucțiunile pentru a vă reseta parola.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>E-mailul pentru resetarea parolei a fost trimis</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Resetarea parolei</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Conectați-vă anonim</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Conectați-vă</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>Adresa de e-mail sau parola este incorectă</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Conectare eșuată</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Aveți deja un cont? Conectați-vă</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Conectați-vă</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Înregistrați-vă</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Înregistrare eșuată</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Creați un cont</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Introduceți parola pentru a vă actualiza profilul</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Actualizați</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Actualizarea profilului</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Actualizați profilul</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Adresa de e-mail este deja folosită de un cont existent</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Informațiile utilizatorului au fost actualizate cu succes.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Utilizator actualizat</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>Parola nu corespunde datelor noastre.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Autentificare eșuată</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 din %2 răspunsuri, medie %3 %, necesar %4 %</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>De acum înainte, alegeți și motivele de phishing pe care le găsiți în fiecare zonă.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>De acum înainte, indicați și ce tipuri de phishing reprezintă e-mailul.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>De acum înainte, când spuneți că un e-mail este phishing, marcați și zonele în care se află problemele.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>Timpul a expirat — considerat legitim</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Politica nu a fost acceptată</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Bifând caseta, sunteți de acord cu politica noastră</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Vizualizați politica</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Înainte de a crea un cont nou, vă rugăm să bifați caseta pentru a fi de acord cu politica noastră</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Introduceți o adresă de e-mail validă.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>Numele trebuie să înceapă cu o literă de la a la z, să conțină doar litere și cifre și să nu conțină caractere speciale.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Acest câmp este obligatoriu.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>Parola trebuie să aibă cel puțin 8 caractere și să conțină cel puțin o literă mare, o literă mică și o cifră</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Răspunsuri care așteaptă să fie trimise: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Alte jocuri</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Începeți</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Se încarcă datele...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Începător</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Intermediar</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Profesionist</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Ajutor și feedback</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Clasament</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Deconectare</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Instruire</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Profil utilizator</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Înapoi la panoul principal</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>A apărut o eroare!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>A apărut o eroare. Vă rugăm să încercați din nou mai târziu.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden nu poate porni</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>Nu se poate scrie în folderul de date:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>Discul este plin. Eliberați spațiu pe discul care conține:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>Datele jocului nu pot fi salvate:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>Datele salvate ale jocului sunt deteriorate și nu pot fi puse deoparte, deoarece nu se poate scrie în folderul de date:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>Datele jocului au fost salvate de o versiune mai nouă a Hookwarden. Jucați cu acea versiune:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>A apărut o eroare la pornirea jocului.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>Detaliile se află în %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Ne pare rău, nu am găsit datele dvs.!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>A apărut o eroare!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Succes</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>Datele utilizatorului au fost actualizate cu succes!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;fără subiect&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>Adresa de e-mail a expeditorului nu a fost găsită</translation>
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
        <translation>Scorul dvs. pentru acest e-mail:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>Cc:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>De la:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Număr de atașamente:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Acest e-mail nu are atașamente</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Acest e-mail este prea mare pentru a fi afișat.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;ora trimiterii necunoscută&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Ora trimiterii:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>Către:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>atașament-necunoscut</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;fără Cc&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;adresa destinatarului necunoscută&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;adresa expeditorului necunoscută&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>Atașamentul unui e-mail poate fi un atașament de phishing. (Din motive de securitate, atașamentele au fost eliminate din e-mailul original)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Atenție!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Este acesta un e-mail de phishing?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Unde sunt zonele cu probleme?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Care sunt indiciile de phishing?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Care sunt tipurile de phishing?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Scorul dvs.:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Răspunsul corect:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Timp de analiză</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Listă</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;gol&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Rezultatul nu poate fi încărcat. Încercați din nou mai târziu.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Aflați mai multe despre e-mailurile de phishing</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Ați răspuns la toate întrebările</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>secunde</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Arată-mi indiciile din e-mail</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Răspunsul dvs.:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>L-ai găsit</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Ți-a scăpat</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>Nu este nimic de semnalat în acest e-mail.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Anteriorul</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>Atașamentul este cel la care te-ai aștepta de la acest expeditor și are un tip de fișier obișnuit.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Fiecare link duce unde spune textul lui: adresa reală apare alături.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Nu există niciun atașament de deschis.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>Adresa expeditorului aparține organizației în numele căreia vorbește e-mailul și este scrisă corect.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Un semn că acest e-mail este sigur</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Arată-mi</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>E-mailul în ansamblu</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Ceva din această parte trădează e-mailul.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>Să jucăm!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Ați ajuns la nivelul</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Felicitări!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Prezentare generală</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>Phishingul este o formă de inginerie socială în care un atacator se dă drept o persoană sau o organizație de încredere pentru a-și păcăli victimele să dezvăluie informații sensibile, cum ar fi parole, date bancare sau numere de card de credit, ori să instaleze programe malițioase. În loc să pătrundă în sistemele informatice, phishingul exploatează încrederea, curiozitatea, frica și graba oamenilor. Atacatorii își contactează victimele prin e-mail, SMS, telefon sau rețele sociale, iar mesajele lor imită adesea companii cunoscute, bănci sau servicii publice.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>Phishingul prin e-mail este cea mai răspândită formă de phishing. În phishingul în masă, atacatorii trimit același mesaj fraudulos unui număr uriaș de destinatari, în speranța că măcar câțiva vor cădea în capcană. Aceste e-mailuri nu vizează pe nimeni anume: ele imită mesaje de la bănci, firme de curierat, magazine online, angajatori sau autorități publice. Un e-mail de phishing tipic creează un sentiment de urgență, de exemplu susținând că un cont va fi închis sau că o plată a eșuat, și îi cere cititorului să acționeze imediat. Adresa expeditorului pare adesea autentică, având un nume de domeniu ușor modificat sau un nume afișat familiar. De obicei, mesajul conține un link către un site fals care cere parole sau date de plată ori un atașament care instalează programe malițioase atunci când este deschis.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Indicii de phishing</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Tipuri de phishing</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Referințe</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Modificați setările</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Partajați-vă scorul pentru a vedea clasamentul</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Clasament</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Profilul jucătorului</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Partajare</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Configurați profilul jucătorului</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Folosiți adresa mea de e-mail înregistrată</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Folosiți doar un șablon de e-mail</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Profil personalizat</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Personalizați</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Profilul jucătorului</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Permit partajarea scorului meu cu</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Comunitatea</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Organizația mea</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Bifând caseta, sunteți de acord să vă partajați scorul cu entitatea selectată</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Partajați-vă scorul cu toți jucătorii Hookwarden care acceptă, la rândul lor, să-și partajeze scorul. Veți putea vedea clasamentul tuturor jucătorilor din comunitate</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Partajați-vă scorul cu toți jucătorii Hookwarden din organizația dvs. care acceptă să-și partajeze scorul. Veți putea vedea clasamentul tuturor jucătorilor din organizația dvs.</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Partajați-vă scorul cu Tolvex Toolbox. Scorul dvs. va fi folosit de Tolvex Toolbox ca date de intrare pentru calcularea scorului dvs. de risc</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>Luminoasă</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Frecvența testelor</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Niciodată</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Fac un test oricând vreau</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Zilnic</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Amintiți-mi să fac un test în fiecare zi (la ora 20:00)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Săptămânal</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Amintiți-mi să fac un test în fiecare săptămână (lunea, la ora 20:00)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Lunar</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Amintiți-mi să fac un test în fiecare lună (în prima zi de luni, la ora 20:00)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>A sosit momentul să îndepliniți misiunea</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>de azi</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>săptămânii</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>lunii</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>minutului</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Ajutor și feedback</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Întrebări frecvente</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>Am primit un e-mail care ar putea fi de phishing. Cum îl pot raporta?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Raportați-l aici: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Trimiteți</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Vă mulțumim mult!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Vă mulțumim că ne-ați împărtășit părerea. Numărul tichetului dvs.: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Hopa!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>A apărut o eroare! Încercați din nou mai târziu sau trimiteți-ne un e-mail la: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Conectare la TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Se încearcă conectarea la TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Conectarea la TolvexToolbox a reușit</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Conectarea la TolvexToolbox a eșuat</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Ascunde e-mailurile la care ați răspuns</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Ascunde detaliile</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Minimizează</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Mută fereastra</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Afișează detaliile</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Afișează toate e-mailurile</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Schimbați parola</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Se șterge contul...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>Parola de confirmare nu se potrivește</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Parolele nu se potrivesc</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Confirmați parola</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>A apărut o problemă la înregistrare. Încercați din nou</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Trimiteți</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Actualizarea utilizatorului a eșuat</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Trimiteți</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Start rapid</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>Lista de e-mailuri</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>Panou principal</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Scor</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Începeți cu lista de e-mailuri</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>La 3 zile</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Amintiți-mi să fac un test la fiecare 3 zile</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>La două săptămâni</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Amintiți-mi să fac un test la fiecare 2 săptămâni</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>În fiecare minut</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Amintiți-mi să fac un test în fiecare minut</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Spuneți-ne ce părere aveți despre această aplicație</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Comunitate</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Organizația dvs.</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Administrator</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organizație</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Identificator</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>V-ați conectat ca utilizator anonim</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Utilizator anonim</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Profil utilizator</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Scoruri</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Configurați profilul</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Configurați</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Deconectare</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Actualizați profilul</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Hopa!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>A apărut o eroare. Încercați din nou mai târziu!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Introduceți un număr, de exemplu 250 – fără simbolul dolarului și fără cenți</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Introduceți un număr.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>Parola de confirmare nu se potrivește</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Subiect</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Informații despre expeditor</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Informații despre destinatar</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Ora trimiterii</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Corpul mesajului</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Subsol</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Atașament</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Escrocherii bancare</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Escrocherii cu livrări de colete</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>Frauda de tip CEO</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>Problema de facturare</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>Verificarea de rutină</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>Câștigătorul concursului</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>Data de expirare</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>Tactica prietenului</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>Banca prietenoasă</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>Manevra autorităților</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>Mesajul de la fisc</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>Victima</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>Alarma de virus sau de cont compromis</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Un mesaj pretinde că vine de la banca dvs. sau de la emitentul cardului și anunță că o plată a fost blocată, că un card a fost înghețat sau că un transfer neobișnuit așteaptă aprobarea dvs. Linkul duce la o copie a paginii de autentificare a băncii, care vă înregistrează parola, numărul cardului sau codul de unică folosință. Băncile reale nu cer niciodată aceste date prin e-mail: verificați domeniul expeditorului, treceți cu mouse-ul peste linkuri și deschideți singur aplicația băncii în loc să dați clic.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Un curier fals vă anunță că un colet nu a putut fi livrat, că este reținut la vamă sau că trebuie plătită o mică taxă pentru o nouă livrare. Scopul este să vă obțină datele cardului printr-un link de urmărire sau să vă facă să deschideți o așa-zisă etichetă de expediere, care este de fapt un program malițios. Întrebați-vă dacă așteptați un colet, comparați expeditorul cu firma de curierat pe care o folosiți de fapt și urmăriți expedierile doar pe site-ul magazinului sau al curierului.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>Atacatorul se dă drept directorul dvs. sau un manager de rang înalt și vă cere o favoare urgentă și confidențială: un transfer bancar către un furnizor nou, carduri cadou sau modificarea contului bancar în care se virează salariile. Adresa expeditorului diferă adesea printr-un singur caracter de cea reală sau este un cont personal de webmail. Secretul, presiunea timpului și cererea de a ocoli procedura obișnuită sunt semnalele de alarmă; cereți confirmarea telefonic, la un număr cunoscut.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>Vi se spune că o factură nu a fost plătită, că reînnoirea unui abonament a eșuat sau că ați fost taxat de două ori și că trebuie să vă actualizați datele de plată sau să deschideți factura atașată. Escrocii mizează pe teama de a pierde un serviciu sau de a primi o factură neașteptată. Fiți atenți la facturi pentru lucruri pe care nu le-ați comandat niciodată, la formule de salut generice și la atașamente ciudate și verificați-vă contul conectându-vă direct, nu prin intermediul mesajului.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>E-mailul vă cere să vă verificați, să vă confirmați sau să vă revizuiți contul, în cadrul unei verificări de securitate de rutină, al unei curățări a căsuței de e-mail sau al unui audit IT. Pare inofensiv și oficial, dar butonul de confirmare deschide o pagină de autentificare falsă. Serviciile autentice vă cer rareori să vă reintroduceți parola din senin; verificați unde duce de fapt linkul și, dacă aveți dubii, întrebați serviciul de asistență IT printr-un canal cunoscut.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>Chipurile, ați câștigat un premiu, o sumă la loterie, un voucher sau un telefon gratuit, adesea la un concurs la care nu v-ați înscris niciodată. Ca să-l primiți, trebuie să plătiți o mică taxă, să vă dați datele bancare sau să completați un formular plin de date personale. Un premiu care costă bani nu este un premiu. Expeditorii necunoscuți, tonul entuziast, semnele de exclamare numeroase și termenul scurt de revendicare dau de gol această înșelătorie.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>Mesajul vă avertizează că ceva urmează să expire: parola, spațiul de stocare al căsuței de e-mail, un nume de domeniu, o licență sau punctele de fidelitate. Dacă nu acționați înainte de un termen apropiat, chipurile veți pierde accesul sau datele. Termenul scurt are rolul de a vă împiedica să stați pe gânduri. Serviciile afișează astfel de notificări în propria aplicație sau pe propriul site, așa că accesați-le direct în loc să urmați linkul.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>Escrocul scrie în numele unui prieten, al unei rude sau al unui coleg, uneori de pe un cont spart, alteori de pe o adresă care seamănă cu cea reală. Tonul este relaxat și personal: un document partajat care trebuie consultat, fotografii de văzut sau o rugăminte pentru un împrumut rapid, pentru că persoana a rămas blocată în străinătate. Verificați dacă stilul și adresa se potrivesc cu adevărat persoanei și contactați-o pe altă cale înainte de a da clic sau de a plăti.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>În loc de o amenințare, banca falsă vă oferă ceva plăcut: o rambursare, un bonus de tip cashback, o dobândă mai bună sau o nouă funcție de securitate de activat. Tonul prietenos vă face să lăsați garda jos, iar linkul sau formularul vă colectează apoi datele de autentificare și pe cele ale cardului. O ofertă bancară care vă cere parola, codul PIN sau numărul complet al cardului este întotdeauna o escrocherie, oricât de amabil ar fi formulată.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>Expeditorul se dă drept un minister, poliția, o instanță, o primărie sau o instituție care acordă beneficii sociale. Anunță o amendă, o anchetă, un beneficiu de încasat sau un document de reînnoit și cere o plată sau datele dvs. de identitate. Instituțiile publice nu cer plăți prin carduri cadou sau prin linkuri din e-mailuri; verificați cu atenție adresa și căutați singur datele de contact ale instituției.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Un mesaj pretinde că vine de la administrația fiscală și anunță o rambursare de impozit, o eroare în declarația dvs. sau un impozit restant, cu penalități. Vi se cere să vă confirmați datele bancare sau să descărcați un formular. Administrația fiscală nu trimite rambursări prin linkuri din e-mailuri și nu cere datele cardului în acest fel. Fiți atenți la domeniile care imită site-urile guvernamentale, la termenele urgente și la atașamentele pe care nu le așteptați.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>Expeditorul se prezintă drept victimă: un călător rămas blocat, o persoană bolnavă, o văduvă cu o moștenire blocată sau o organizație caritabilă după un dezastru. Povestea este emoționantă și cere bani sau vă oferă o parte dintr-o avere în schimbul unui mic avans. Presiunea emoțională, un expeditor necunoscut și plata prin transfer, card cadou sau criptomonede sunt semnele care trădează înșelătoria.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>Vi se spune că computerul dvs. este infectat, că v-a fost spart contul sau că cineva s-a conectat din altă țară. Ca să remediați problema, trebuie să dați clic imediat, să instalați un instrument, să sunați la un număr de asistență sau să vă resetați parola pe pagina din link. Frica îi face pe oameni să acționeze în grabă. Alertele de securitate reale nu vă cer niciodată să instalați programe dintr-un e-mail; pentru a vă verifica contul, conectați-vă prin site-ul obișnuit.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>„$$$ CÂȘTIGĂ ACUM !!! &gt;&gt;&gt; Click aici &lt;&lt;&lt; ***”</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>„Stimate clent, am detectat o activitate neobisnuita pe contu dumneavostra.”</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>„Dacă nu acționați în 12 ore, contul dvs. va fi șters definitiv.”</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>O alertă de securitate „nouă”, datată 2009, care tocmai a sosit în căsuța dvs. de e-mail.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Un mesaj de la bancă cu aranjarea stricată, culori stridente și fără semnătură sau date de contact ca lumea.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Un aviz de livrare trimis ca delivery_note.html sau un document ca report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Un link duce în altă parte decât arată textul său sau către un site necunoscut ori care imită unul cunoscut</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Un logo cu culorile potrivite, dar cu numele sau forma ușor schimbate.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Un mesaj de la un expeditor necunoscut, fără subiect și doar cu un link în corpul mesajului.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Un mesaj care tot pomenește un magazin cunoscut ca să pară de încredere, în timp ce linkul duce în altă parte.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>O adresă care se termină în @examp1e-bank.test în loc de @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Un atașament numit invoice.pdf.exe, setup.scr sau update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Un atașament cu numele doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Un e-mail fără subiect este foarte probabil un e-mail de phishing</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>O factură atașată de la o companie de la care n-ați comandat niciodată nimic.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Un link de dezabonare care duce la http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Conține numele unei companii cunoscute</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>Corpul e-mailului conține imaginea unei mărci cunoscute</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>Corpul e-mailului conține numele unei mărci cunoscute</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>Corpul e-mailului are probleme de formatare a fontului</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Domeniul adresei seamănă foarte mult cu numele unei companii cunoscute</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>Subiectul e-mailului are probleme de font</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Mesaj fără conținut</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Fără subiect</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Greșeli în text</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>Extensia este de fișier executabil</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>Extensia este neobișnuită</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Probleme de font</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>Subsolul conține numele unei mărci cunoscute</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>Subsolul conține linkuri suspecte</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Subsol: „(c) Northwind Parcels Group” sub un mesaj trimis de pe o adresă de webmail gratuit.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>De la: "Claire Dubois, Resurse Umane" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>De la: „Northwlnd Parcel Service” în loc de „Northwind Parcel”.</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>De la: „Peter Lang”, dar mesajul este semnat „Cu stimă, Maria Koenig, director financiar”.</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>De la: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>De la: security@bank-alerts-7731.example.net pentru o bancă al cărei site este bank.example.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Imaginile sunt așezate greșit</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Imaginile sunt întinse, neclare, acoperă textul sau stau în locuri ciudate, ca într-o copie făcută în grabă a unui mesaj real</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logo asemănător cu cel al unei companii cunoscute</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Se folosește logoul unei companii</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Unul sau mai multe linkuri duc către o adresă URL suspectă</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Unul sau mai multe linkuri duc către o adresă URL suspectă</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Doar un atașament, fără niciun text.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>Adresa destinatarului este o listă de distribuție pe care nu o cunosc</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>Adresa destinatarului este neobișnuită</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>Numele destinatarului este neobișnuit</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>Numele expeditorului nu corespunde titularului adresei de e-mail</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>Numele expeditorului seamănă cu o marcă cunoscută</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>Adresa de e-mail a expeditorului este suspectă</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>Numele expeditorului este neobișnuit</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>Ora trimiterii lipsește</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>Ora trimiterii este în viitor</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Ora trimiterii este necunoscută sau lipsește</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Trimis de la payroll@company.example, dar vă cere să răspundeți la payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Mai multe fonturi și mărimi amestecate în același paragraf sau cuvinte scrise ciudat, cu majuscule îngroșate.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Subiect: „Notificare importantă privind actualizarea stării de securitate a contului dvs. verificare necesară imediat pentru a evita suspendarea”.</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Subiect: „Northwind Parcel: vești bune”, dar mesajul vă cere doar să completați un chestionar pentru un card cadou.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Subiect: „Re: documentul dvs...” sau doar „Salut, dragă” de la cineva căruia nu i-ați scris niciodată.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Subiect: „URGENT: confirmați-vă datele în 24 de ore”.</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Subiect: „C0ntul dvs a fost SUSPENDAAT” sau litere amestecate din alfabete diferite.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>Atașamentul este un program care rulează la deschidere, cum ar fi .exe, .scr sau .js, uneori ascuns în spatele unei extensii duble</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>Numele atașamentului este ciudat</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>Tipul fișierului atașat nu se potrivește cu ceea ce pretinde că este, de exemplu o pagină web sau o imagine de disc în loc de un document</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>Corpul mesajului conține o altă adresă de e-mail, diferită de cea a expeditorului</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>Corpul mesajului se folosește de numele unei mărci cunoscute ca să vă câștige încrederea, dar expeditorul sau linkurile nu aparțin acelei mărci</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>Mesajul începe cu „Stimate client valoros” sau se adresează unui nume care nu este al dvs.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>Corpul e-mailului este gol</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>Cererea din corpul e-mailului este neobișnuită</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>E-mailul conține un fișier atașat cu un nume ciudat</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>E-mailul conține mesaje care invocă urgența sau un termen-limită</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>E-mailul are o dată de trimitere foarte veche</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>Subiectul e-mailului este prea lung</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>Subiectul e-mailului este ciudat</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>Subiectul e-mailului cere o acțiune urgentă sau până la un termen-limită</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>Subsolul face trimitere la o marcă cunoscută sau folosește un cuvânt foarte asemănător cu numele unei mărci cunoscute</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>Aspectul general nu este profesionist</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>Logoul companiei seamănă cu cel al unei companii celebre</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>Logoul acoperă textul, este întins sau apare în mijlocul unei propoziții.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>Căsuța de e-mail nu afișează nicio dată pentru mesaj.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>Mesajul cere ceva neobișnuit, cum ar fi parole, plăți, carduri cadou sau păstrarea secretului, în afara procedurii obișnuite</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>Mesajul are un atașament pe care nu l-ați cerut și pe care nu îl așteptați de la acest expeditor</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>Mesajul pretinde că a fost trimis la o dată care nu a sosit încă</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>Mesajul vi se adresează cu o formulă generică sau cu un nume care nu este al dumneavoastră</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>Mesajul arată neglijent în ansamblu: aranjare stricată, culori stridente, fără o semnătură sau date de contact ca lumea</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>Mesajul nu a fost trimis la adresa dumneavoastră sau ascunde cui a fost trimis</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>Numele afișat ca expeditor nu corespunde adresei de la care vine de fapt mesajul</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>Persoana sau compania care semnează mesajul nu este cea afișată ca expeditor</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>Logoul adevărat al băncii dvs. în partea de sus a unui mesaj trimis de la o adresă fără legătură cu ea.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>Adresa destinatarului este o listă de distribuție pe care nu am mai văzut-o până acum</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>Numele expeditorului conține o marcă cunoscută sau seamănă cu una</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>Domeniul expeditorului imită domeniul unei companii cunoscute, cu un caracter schimbat, adăugat sau lipsă</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>Numele sau domeniul din adresa de e-mail a expeditorului este suspect</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>Numele expeditorului este neobișnuit</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>Data trimiterii este prea veche</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>Semnătura din subsol nu corespunde numelui expeditorului</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>Subiectul conține numele unei companii cunoscute, dar conținutul nu are legătură cu acea companie</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>Subiectul este mult mai lung decât un subiect obișnuit și adună cuvinte alarmante ca să pară oficial</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>Subiectul este prea scurt sau fraza este incompletă ori neobișnuită</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>Textul are greșeli de ortografie, de gramatică sau de traducere pe care o companie adevărată nu le-ar trimite</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>Textul arată https://bank.example, dar linkul duce de fapt la http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Subiectul e-mailului conține greșeli, de exemplu: gramaticale, de tastare, ...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Textul conține prea multe caractere speciale</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>Către: all-customers-2025@lists.example.net, o listă la care nu v-ați abonat niciodată.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>Către: undisclosed-recipients sau o adresă care nu este a dvs., de exemplu a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Suntem în 2025, dar mesajul spune că a fost trimis pe 14 martie 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Prea multe caractere speciale în text</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Mesaj care invocă urgența sau un termen-limită</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Subiect care invocă urgența sau un termen-limită</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>Nu ne așteptam la niciun atașament</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>O altă adresă de e-mail în corpul mesajului</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Șeful dvs. vă cere prin e-mail să cumpărați carduri cadou și să-i trimiteți codurile.</translation>
    </message>
</context>
</TS>
