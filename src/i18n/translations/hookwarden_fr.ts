<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden a pour but d'aider les utilisateurs à mieux se sensibiliser à la sécurité : en relevant des défis sous forme de jeu, ils apprendront à détecter et à éviter de nombreux types d'attaques</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Le projet Tolvex développe une boîte à outils de sécurité locale qui réunit de nombreux outils de sécurité sous forme de modules et combine leurs résultats en un score de risque personnel unique. Hookwarden est l'un de ces modules et y apporte votre vigilance face à l'hameçonnage.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark est un petit studio spécialisé dans la sensibilisation à la sécurité. Nous sommes convaincus que l'on apprend mieux lorsqu'on prend plaisir à ce que l'on fait : c'est pourquoi nous transformons les leçons de la cybersécurité en jeux courts et en formations qui trouvent leur place dans une journée chargée. Notre équipe réunit des spécialistes de la sécurité, des concepteurs et des pédagogues qui partagent un même objectif : aider chacun à reconnaître les menaces en ligne et à y réagir en toute confiance.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Retour à l'e-mail</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Impossible d'ouvrir l'URL : </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Détails</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>Impossible de charger l'e-mail !</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Évaluation en cours...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;aucune description&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;aucun exemple&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;erreur : aucun type d'hameçonnage&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Nombre d'indices :</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Votre score pour cet e-mail : </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Trop de tentatives échouées : ce compte est verrouillé. Réessayez dans %1.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Trop de tentatives échouées : ce compte est verrouillé pour un moment. Réessayez plus tard.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Compte verrouillé</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Supprimer mon compte</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Votre compte a été supprimé</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Compte supprimé</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Veuillez saisir votre mot de passe pour supprimer votre compte</translation>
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
        <translation>Invité %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Définir le nouveau mot de passe</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Votre mot de passe a été modifié. Connectez-vous avec votre nouveau mot de passe.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Mot de passe non modifié</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Code de réinitialisation</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>J'ai un code de réinitialisation</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>Le code est erroné ou a expiré. Demandez-en un nouveau à l'administrateur de votre organisation.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>L'administrateur de votre organisation vous donne un code de réinitialisation pour %1. Saisissez-le ici avec votre nouveau mot de passe.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Aucun e-mail n'est envoyé : l'administrateur de votre organisation vous donne un code pour définir un nouveau mot de passe.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Réinitialisation demandée</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Un e-mail de réinitialisation du mot de passe a été envoyé à votre adresse : </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>L'envoi de l'e-mail de réinitialisation du mot de passe a échoué</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Veuillez saisir votre adresse e-mail pour réinitialiser le mot de passe</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Veuillez consulter votre messagerie et suivre les instructions pour réinitialiser votre mot de passe.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>L'e-mail de réinitialisation du mot de passe a été envoyé</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Se connecter anonymement</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>L'e-mail ou le mot de passe est incorrect</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Vous avez déjà un compte ? Connectez-vous</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Échec de l'inscription</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Veuillez saisir votre mot de passe pour mettre à jour votre profil</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Cette adresse e-mail est déjà utilisée par un autre compte</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Les informations de l'utilisateur ont bien été mises à jour.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Utilisateur mis à jour</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>Le mot de passe ne correspond pas à celui que nous avons enregistré.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Échec de l'authentification</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 réponses sur %2, moyenne %3 %, %4 % requis</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>Désormais, choisissez aussi les indices de phishing que vous trouvez dans chaque zone.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>Désormais, indiquez aussi de quels types de phishing relève l’e-mail.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>Désormais, quand vous jugez qu’un e-mail est du phishing, indiquez aussi les zones où se trouvent ses problèmes.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>Temps écoulé — compté comme légitime</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Politique non acceptée</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>En cochant cette case, vous acceptez notre politique</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Voir la politique</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Veuillez accepter notre politique en cochant la case avant de créer un compte</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>Un nom doit commencer par une lettre (a-z) et ne contenir que des lettres et des chiffres, sans caractères spéciaux.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Ce champ est obligatoire.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères, dont une majuscule, une minuscule et un chiffre</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Réponses en attente d’envoi : %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Autres jeux</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Chargement des données...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Intermédiaire</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Professionnel</translation>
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
        <translation>À propos</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Aide et commentaires</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Profil utilisateur</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Retour au tableau de bord</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>Une erreur s'est produite !</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Une erreur s'est produite. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden ne peut pas démarrer</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>Impossible d'écrire dans le dossier de données :
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>Le disque est plein. Libérez de la place sur le disque qui contient :
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>Impossible d'enregistrer les données de jeu :
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>Les données de jeu sont endommagées et ne peuvent pas être mises de côté, car il est impossible d'écrire dans le dossier de données :
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>Les données de jeu ont été enregistrées par une version plus récente de Hookwarden. Jouez avec cette version :
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Une erreur s'est produite au démarrage du jeu.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>Les détails se trouvent dans %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Désolé, nous n'avons pas trouvé vos données !</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>Une erreur s'est produite !</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>Les données de l'utilisateur ont bien été mises à jour !</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;objet vide&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>Adresse de l'expéditeur introuvable</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>Hameçonnage</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>Légitime</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>Votre score pour cet e-mail :</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>Cc :</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Nombre de pièces jointes :</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Cet e-mail ne contient aucune pièce jointe</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Cet e-mail est trop volumineux pour être affiché.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;date d'envoi inconnue&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Date d'envoi :</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>pièce-jointe-inconnue</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;pas de Cc&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;adresse du destinataire inconnue&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;adresse de l'expéditeur inconnue&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>La pièce jointe d'un e-mail peut servir à une attaque par hameçonnage. (Pour des raisons de sécurité, les pièces jointes ont été retirées de l'e-mail d'origine)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Attention !!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Cet e-mail est-il une tentative d'hameçonnage ?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Où se trouvent les zones problématiques ?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Quels sont les indices d'hameçonnage ?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Quels sont les types d'hameçonnage ?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Votre score :</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Bonne réponse :</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Temps d'analyse</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Impossible de charger le résultat. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; En savoir plus sur les e-mails d'hameçonnage</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Vous avez répondu à toutes les questions</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Montre-moi les indices dans l'e-mail</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Votre réponse :</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>Trouvé</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Manqué</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>Il n'y a rien à signaler dans cet e-mail.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>La pièce jointe est celle qu'on attend de cet expéditeur, avec un type de fichier ordinaire.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Chaque lien mène là où son texte l'annonce : sa véritable adresse est affichée à côté.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Il n'y a aucune pièce jointe à ouvrir.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>L'adresse de l'expéditeur appartient à l'organisation au nom de laquelle l'e-mail parle, correctement orthographiée.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Un signe que cet e-mail est sûr</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>L'e-mail dans son ensemble</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Quelque chose dans cette partie trahit l'e-mail.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>C'est parti !</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Vous avez atteint le niveau</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>L'hameçonnage (phishing) est une forme d'ingénierie sociale dans laquelle un attaquant se fait passer pour une personne ou une organisation de confiance afin d'amener ses victimes à divulguer des informations sensibles, comme des mots de passe, des coordonnées bancaires ou des numéros de carte de crédit, ou à installer un logiciel malveillant. Plutôt que de s'introduire dans les systèmes informatiques, l'hameçonnage exploite la confiance, la curiosité, la peur et la précipitation des personnes. Les attaquants contactent leurs victimes par e-mail, SMS, téléphone ou réseaux sociaux, et leurs messages imitent souvent des entreprises connues, des banques ou des services publics.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>L'hameçonnage par e-mail est la forme d'hameçonnage la plus répandue. Dans l'hameçonnage de masse, les attaquants envoient le même message frauduleux à un très grand nombre de destinataires, en espérant que quelques-uns se laisseront prendre. Ces e-mails ne visent personne en particulier : ils imitent des messages de banques, de services de livraison, de boutiques en ligne, d'employeurs ou d'administrations. Un e-mail d'hameçonnage typique crée un sentiment d'urgence, par exemple en affirmant qu'un compte va être fermé ou qu'un paiement a échoué, et demande au lecteur d'agir immédiatement. L'adresse de l'expéditeur ressemble souvent à une adresse authentique, avec un nom de domaine légèrement modifié ou un nom d'affichage familier. Le message contient généralement un lien vers un faux site web qui demande des mots de passe ou des données de paiement, ou une pièce jointe qui installe un logiciel malveillant dès qu'on l'ouvre.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Indices d'hameçonnage</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Types d'hameçonnage</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Modifier mes paramètres</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Veuillez partager votre score pour voir le classement</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Profil du joueur</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Configurer le profil du joueur</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Utiliser mon adresse e-mail enregistrée</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Utiliser uniquement le modèle d'e-mail</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Profil personnalisé</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Personnaliser</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Profil du joueur</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Autoriser le partage de mon score avec</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Mon organisation</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>En cochant cette case, vous acceptez de partager votre score avec l'entité sélectionnée</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Partagez votre score avec tous les joueurs de Hookwarden qui acceptent eux aussi de partager le leur. Vous pourrez voir le classement de tous les joueurs de la communauté</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Partagez votre score avec tous les joueurs de Hookwarden de votre organisation qui acceptent de partager le leur. Vous pourrez voir le classement de tous les joueurs de votre organisation</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Partagez votre score avec la Tolvex Toolbox. Votre score servira de donnée d'entrée à la Tolvex Toolbox pour calculer votre score de risque</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Fréquence des tests</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Faire un test quand je le souhaite</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Me rappeler de faire un test chaque jour (à 20 h)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Me rappeler de faire un test chaque semaine (le lundi à 20 h)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Me rappeler de faire un test chaque mois (le premier lundi à 20 h)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>Il est temps d'accomplir la mission</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>du jour</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>de la semaine</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>du mois</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>de la minute</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Aide et commentaires</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>J'ai reçu un e-mail qui pourrait être une tentative d'hameçonnage. Comment le signaler ?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Veuillez le signaler à l'adresse : </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Merci beaucoup !</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Merci de nous avoir fait part de votre avis. Votre numéro de ticket : #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Oups !!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>Une erreur s'est produite ! Veuillez réessayer plus tard ou nous écrire à l'adresse : </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Se connecter à la TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Tentative de connexion à la TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Connexion à la TolvexToolbox réussie</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Échec de la connexion à la TolvexToolbox</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Masquer les e-mails déjà traités</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Déplacer la fenêtre</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Afficher tous les e-mails</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Suppression du compte...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>La confirmation du mot de passe ne correspond pas</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Confirmation du mot de passe</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Un problème est survenu lors de l'inscription. Veuillez réessayer</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Échec de la mise à jour de l'utilisateur</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>Liste des e-mails</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Commencer par la liste des e-mails</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>Tous les 3 jours</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Me rappeler de faire un test tous les 3 jours</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Me rappeler de faire un test toutes les 2 semaines</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>Toutes les minutes</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Me rappeler de faire un test toutes les minutes</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Dites-nous ce que vous pensez de cette application</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Votre organisation</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Administrateur</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Identifiant</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>Vous êtes connecté en tant qu'utilisateur anonyme</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Utilisateur anonyme</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Profil utilisateur</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Configurer le profil</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Oups !!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Une erreur s'est produite. Veuillez réessayer plus tard !</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Veuillez saisir un nombre, par ex. 250, sans symbole dollar ni centimes</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>La confirmation du mot de passe ne correspond pas</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Informations sur l'expéditeur</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Informations sur le destinataire</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Date d'envoi</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Corps du message</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Arnaques bancaires</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Arnaques à la livraison</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>Fraude au président</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>Le problème de facturation</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>La vérification de compte</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>Le gagnant du concours</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>La date d'expiration</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>La tactique de l'ami</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>La banque bienveillante</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>La manœuvre de l'administration</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>Le courrier des impôts</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>La victime</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>La fausse alerte au virus ou au compte piraté</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Un message prétend venir de votre banque ou de l'émetteur de votre carte et annonce qu'un paiement a été bloqué, qu'une carte a été gelée ou qu'un virement inhabituel attend votre validation. Le lien mène à une copie de la page de connexion de la banque qui enregistre votre mot de passe, votre numéro de carte ou votre code à usage unique. Les vraies banques ne demandent jamais ces informations par e-mail : vérifiez le domaine de l'expéditeur, survolez les liens et ouvrez vous-même votre application bancaire au lieu de cliquer.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Un faux transporteur vous annonce qu'un colis n'a pas pu être livré, qu'il est retenu en douane ou que de petits frais de nouvelle livraison sont à régler. Le but est d'obtenir vos coordonnées bancaires par un lien de suivi ou de vous faire ouvrir une prétendue étiquette d'expédition qui est en réalité un logiciel malveillant. Demandez-vous si vous attendez un colis, comparez l'expéditeur avec le transporteur que vous utilisez réellement et ne suivez vos envois que sur le site du commerçant ou du transporteur.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>L'attaquant se fait passer pour votre directeur ou un cadre dirigeant et vous demande un service urgent et confidentiel : un virement vers un nouveau fournisseur, des cartes cadeaux ou la modification des coordonnées bancaires utilisées pour la paie. L'adresse de l'expéditeur ne diffère souvent de la vraie que d'un seul caractère, ou il s'agit d'une messagerie web personnelle. Le secret, l'urgence et la demande de contourner la procédure habituelle sont les signaux d'alerte ; confirmez par téléphone à un numéro connu.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>On vous annonce qu'une facture est impayée, que le renouvellement d'un abonnement a échoué ou que vous avez été débité deux fois, et qu'il faut mettre à jour vos informations de paiement ou ouvrir la facture jointe. Les fraudeurs misent sur la crainte de perdre un service ou de recevoir une facture imprévue. Repérez les factures de commandes que vous n'avez jamais passées, les formules de politesse génériques et les pièces jointes étranges, et vérifiez votre compte en vous connectant directement plutôt qu'en passant par le message.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>L'e-mail vous demande de vérifier, de confirmer ou de contrôler votre compte dans le cadre d'une vérification de sécurité de routine, d'un nettoyage de la boîte de réception ou d'un audit informatique. Il semble anodin et officiel, mais le bouton de confirmation ouvre une fausse page de connexion. Les vrais services demandent rarement de ressaisir un mot de passe sans raison ; vérifiez où mène réellement le lien et, en cas de doute, contactez votre support informatique par un canal connu.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>Vous auriez gagné un prix, un lot de loterie, un bon d'achat ou un téléphone gratuit, souvent à un concours auquel vous n'avez jamais participé. Pour le recevoir, vous devez payer de petits frais, donner vos coordonnées bancaires ou remplir un formulaire truffé de questions personnelles. Un prix qui coûte de l'argent n'est pas un prix. Un expéditeur inconnu, un ton surexcité, de nombreux points d'exclamation et un délai très court pour réclamer le gain trahissent cette arnaque.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>Le message prévient que quelque chose va bientôt expirer : votre mot de passe, l'espace de stockage de votre messagerie, un nom de domaine, une licence ou vos points de fidélité. Faute d'agir avant une échéance proche, vous perdriez soi-disant votre accès ou vos données. Ce délai très court est là pour vous empêcher de réfléchir. Les services affichent ce genre d'avis dans leur propre application ou sur leur site : rendez-vous-y directement au lieu de suivre le lien.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>L'escroc écrit en se faisant passer pour un ami, un proche ou un collègue, parfois depuis un compte piraté, parfois depuis une adresse qui ressemble à la sienne. Le ton est familier et personnel : un document partagé à consulter, des photos à voir ou une demande de prêt rapide parce qu'il serait bloqué à l'étranger. Vérifiez que le style et l'adresse correspondent vraiment à la personne, et contactez-la par un autre moyen avant de cliquer ou de payer.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>Au lieu d'une menace, la fausse banque propose quelque chose d'agréable : un remboursement, une prime de remise en argent, un meilleur taux d'intérêt ou une nouvelle fonction de sécurité à activer. Le ton aimable fait baisser votre vigilance, puis le lien ou le formulaire recueille vos identifiants et les données de votre carte. Une offre bancaire qui exige votre mot de passe, votre code PIN ou votre numéro de carte complet est toujours une arnaque, aussi aimable que soit le message.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>L'expéditeur se fait passer pour un ministère, la police, un tribunal, une mairie ou un organisme de prestations sociales. Il annonce une amende, une enquête, une aide à réclamer ou un document à renouveler, et demande un paiement ou vos données d'identité. Les organismes publics n'exigent pas de paiement par carte cadeau ni par un lien dans un e-mail ; vérifiez attentivement l'adresse et recherchez vous-même les coordonnées de l'organisme.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Un message prétend venir de l'administration fiscale et annonce un remboursement d'impôt, une erreur dans votre déclaration ou un impôt impayé assorti de pénalités. Il vous demande de confirmer vos coordonnées bancaires ou de télécharger un formulaire. L'administration fiscale n'envoie pas de remboursements par un lien dans un e-mail et ne demande pas vos données de carte de cette manière. Méfiez-vous des domaines qui imitent ceux de l'État, des échéances pressantes et des pièces jointes inattendues.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>L'auteur du message se présente comme une victime : un voyageur en détresse, une personne malade, une veuve dont l'héritage est bloqué ou une association caritative après une catastrophe. L'histoire est touchante et se termine par une demande d'argent, ou vous propose une part d'une fortune en échange d'une petite avance. La pression émotionnelle, un expéditeur inconnu et un paiement par virement, carte cadeau ou cryptomonnaie sont les signes révélateurs.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>On vous annonce que votre ordinateur est infecté, que votre compte a été piraté ou que quelqu'un s'est connecté depuis un autre pays. Pour régler le problème, vous devez cliquer immédiatement, installer un outil, appeler un numéro d'assistance ou réinitialiser votre mot de passe sur une page indiquée par un lien. La peur pousse à agir vite. Les vraies alertes de sécurité ne vous demandent jamais d'installer un logiciel depuis un e-mail ; connectez-vous par le site habituel pour vérifier votre compte.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>« $$$ GAGNEZ MAINTENANT !!! &gt;&gt;&gt; Cliquez ici &lt;&lt;&lt; *** »</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>« Cher clien, nous avon détecter une activiter inhabituel sur votre conte. »</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>« Si vous n'agissez pas dans les 12 heures, votre compte sera définitivement supprimé. »</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Une « nouvelle » alerte de sécurité datée de 2009 qui vient d'arriver dans votre boîte de réception.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Un message de banque à la mise en page cassée, aux couleurs criardes, sans vraie signature ni coordonnées.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Un bon de livraison envoyé sous la forme delivery_note.html, ou un document sous la forme report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Un lien mène ailleurs que ce qu'indique son texte, ou vers un site inconnu ou imitant un site connu</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Un logo aux bonnes couleurs, mais dont le nom ou la forme est légèrement modifié.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Un message d'un expéditeur inconnu, sans objet, avec pour seul contenu un lien.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Un message qui cite sans cesse une boutique connue pour inspirer confiance, alors que le lien mène ailleurs.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Une adresse qui se termine par @examp1e-bank.test au lieu de @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Une pièce jointe nommée invoice.pdf.exe, setup.scr ou update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Une pièce jointe nommée doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Un e-mail dont l'objet est vide est très probablement un e-mail d'hameçonnage</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Une facture jointe par une entreprise à qui vous n'avez jamais rien commandé.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Un lien de désinscription qui pointe vers http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Contient le nom d'une entreprise connue</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>Le corps de l'e-mail contient l'image d'une marque connue</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>Le corps de l'e-mail contient le nom d'une marque connue</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>Le corps de l'e-mail présente des anomalies typographiques</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Domaine de l'e-mail très proche du nom d'une entreprise connue</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>L'objet de l'e-mail présente des anomalies typographiques</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Corps vide</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Objet vide</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Erreurs dans le texte</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>L'extension est exécutable</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>L'extension est inhabituelle</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Anomalies typographiques</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>Le pied de page contient le nom d'une marque connue</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>Le pied de page contient des liens étranges</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Pied de page : « (c) Northwind Parcels Group » sous un message envoyé depuis une messagerie gratuite.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>Expéditeur : "Claire Dubois, RH" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>Expéditeur : « Northwlnd Parcel Service » au lieu de « Northwind Parcel ».</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>Expéditeur : « Peter Lang », mais le message est signé « Cordialement, Maria Koenig, directrice financière ».</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>Expéditeur : "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>Expéditeur : security@bank-alerts-7731.example.net pour une banque dont le site est bank.example.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Les images sont mal placées</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Les images sont étirées, floues, chevauchent le texte ou sont mal placées, comme dans une copie bâclée d'un vrai message</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logo proche de celui d'une entreprise connue</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Utilisation du logo d'une entreprise</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Un ou plusieurs liens pointent vers une URL étrange</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Un ou plusieurs liens pointent vers une URL étrange</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Seulement une pièce jointe, aucun texte.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>L'adresse du destinataire est une liste de diffusion que je ne connais pas</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>L'adresse du destinataire est étrange</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>Le nom du destinataire est étrange</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>Le nom de l'expéditeur ne correspond pas à l'utilisateur de l'adresse e-mail</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>Le nom de l'expéditeur ressemble à une marque connue</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>L'adresse de l'expéditeur est étrange</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>Le nom de l'expéditeur est étrange</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>La date d'envoi est absente</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>La date d'envoi se situe dans le futur</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Date d'envoi inconnue ou absente</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Envoyé depuis payroll@company.example, mais vous demande de répondre à payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Plusieurs polices et tailles mélangées dans un même paragraphe, ou des mots en majuscules grasses sans raison.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Objet : « Avis important concernant la mise à jour du statut de sécurité de votre compte vérification requise immédiatement pour éviter la suspension ».</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Objet : « Northwind Parcel : bonne nouvelle » alors que le message vous demande seulement de remplir une enquête pour une carte cadeau.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Objet : « Re: votre document... » ou simplement « Bonjour cher ami » de quelqu'un à qui vous n'avez jamais écrit.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Objet : « URGENT : confirmez vos coordonnées sous 24 heures ».</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Objet : « V0tre compt a été SUSPENDDU » ou des lettres mélangées venant d'alphabets différents.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>La pièce jointe est un programme qui s'exécute à l'ouverture, comme .exe, .scr ou .js, parfois caché derrière une double extension</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>Le nom de la pièce jointe est étrange</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>Le type de fichier de la pièce jointe ne correspond pas à ce qu'elle prétend être, par exemple une page web ou une image disque au lieu d'un document</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>Le corps contient une autre adresse e-mail, différente de celle de l'expéditeur</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>Le corps du message s'appuie sur une marque connue pour gagner votre confiance, mais l'expéditeur ou les liens n'appartiennent pas à cette marque</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>Le message commence par « Cher client estimé » ou s'adresse à un nom qui n'est pas le vôtre.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>Le corps de l'e-mail est vide</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>La demande formulée dans le corps de l'e-mail est étrange</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>L'e-mail contient une pièce jointe au nom étrange</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>L'e-mail contient des messages pressants ou des dates limites</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>L'e-mail a été envoyé à une date très ancienne</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>L'objet de l'e-mail est trop long</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>L'objet de l'e-mail est étrange</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>L'objet de l'e-mail exige une action urgente ou avant une date limite</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>Le pied de page fait référence à une marque connue ou utilise un mot très proche du nom d'une marque connue</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>La présentation générale n'est pas professionnelle</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>Le logo ressemble à celui d'une entreprise célèbre</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>Le logo chevauche le texte, est étiré ou apparaît au milieu d'une phrase.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>La messagerie n'affiche aucune date pour le message.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>Le message demande quelque chose d'inhabituel, comme des mots de passe, un paiement, des cartes cadeaux ou le secret, en dehors de la procédure normale</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>Le message contient une pièce jointe que vous n'avez pas demandée et que vous n'attendez pas de cet expéditeur</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>Le message prétend avoir été envoyé à une date qui n'est pas encore arrivée</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>Le message s'adresse à vous par une formule générique ou par un nom qui n'est pas le vôtre</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>Le message paraît négligé dans son ensemble : mise en page cassée, couleurs criardes, pas de vraie signature ni de coordonnées</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>Le message n'a pas été envoyé à votre propre adresse, ou il cache à qui il a été envoyé</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>Le nom affiché comme expéditeur ne correspond pas à l'adresse d'où vient réellement le message</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>La personne ou l'entreprise qui signe le message n'est pas celle qui apparaît comme expéditeur</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>Le vrai logo de votre banque en haut d'un message envoyé depuis une adresse sans rapport.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>L'adresse du destinataire est une liste de diffusion que je n'ai jamais vue auparavant</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>Le nom de l'expéditeur contient une marque connue ou s'en rapproche</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>Le domaine de l'expéditeur imite celui d'une entreprise connue, avec un caractère remplacé, ajouté ou manquant</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>L'adresse de l'expéditeur contient un nom ou un nom de domaine étrange</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>Le nom de l'expéditeur est étrange</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>La date d'envoi est trop ancienne</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>La signature du pied de page ne correspond pas au nom de l'expéditeur</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>L'objet contient le nom d'une entreprise connue, mais le contenu n'a aucun rapport avec cette entreprise</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>L'objet est bien plus long qu'un objet normal et accumule des mots alarmants pour paraître officiel</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>L'objet est trop court, ou la phrase est incomplète ou inhabituelle</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>Le texte contient des fautes d'orthographe, de grammaire ou de traduction qu'une vraie entreprise n'enverrait pas</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>Le texte affiche https://bank.example, mais le lien mène en réalité à http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>L'objet de l'e-mail contient des erreurs : fautes de grammaire, fautes de frappe...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Le texte contient trop de caractères spéciaux</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>À : all-customers-2025@lists.example.net, une liste à laquelle vous ne vous êtes jamais inscrit.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>À : undisclosed-recipients, ou une adresse qui n'est pas la vôtre, comme a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Nous sommes en 2025, mais le message indique qu'il a été envoyé le 14 mars 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Trop de caractères spéciaux dans le texte</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Message pressant ou avec date limite</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Objet pressant ou avec date limite</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>Je n'attendais pas de pièce jointe</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Encore une autre adresse e-mail dans le corps du message</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Votre responsable vous demande par e-mail d'acheter des cartes cadeaux et de lui renvoyer les codes.</translation>
    </message>
</context>
</TS>
