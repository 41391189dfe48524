<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden quiere ayudar a los usuarios a tomar más conciencia sobre la seguridad: superando desafíos en formato de juego, aprenderán a detectar y evitar muchos tipos de ataques</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>El proyecto Tolvex desarrolla una caja de herramientas de seguridad local que reúne numerosas herramientas de seguridad en forma de complementos y combina sus resultados en una única puntuación de riesgo personal. Hookwarden es uno de esos complementos y añade a esa puntuación tu nivel de concienciación frente al phishing.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark es un pequeño estudio dedicado a la concienciación en seguridad. Creemos que las personas aprenden mejor cuando disfrutan de lo que hacen, por eso convertimos las lecciones de ciberseguridad en juegos breves y formaciones que caben en un día ajetreado. Nuestro equipo reúne a especialistas en seguridad, diseñadores y docentes que comparten un mismo objetivo: ayudar a todo el mundo a reconocer las amenazas en línea y a responder a ellas con confianza.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Volver al correo</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>No se puede abrir la URL: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Detalles</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>¡No se puede cargar el correo!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Evaluando...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;sin descripción&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;sin ejemplo&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;error: no hay tipos de phishing&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Número de indicios:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Tu puntuación en este correo: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Demasiados intentos fallidos: esta cuenta está bloqueada. Vuelve a intentarlo dentro de %1.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Demasiados intentos fallidos: esta cuenta está bloqueada temporalmente. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Cuenta bloqueada</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Eliminar mi cuenta</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Tu cuenta se ha eliminado</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Cuenta eliminada</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Introduce tu contraseña para eliminar tu cuenta</translation>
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
        <translation>Correo electrónico</translation>
    </message>
    <message id="auth.guestName">
        <source>Guest %1</source>
        <translation>Invitado %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organización</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Establecer nueva contraseña</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Tu contraseña se ha cambiado. Inicia sesión con tu nueva contraseña.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Contraseña cambiada</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Contraseña no cambiada</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Código de restablecimiento</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Tengo un código de restablecimiento</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>El código es incorrecto o ha caducado. Pide uno nuevo al administrador de tu organización.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>El administrador de tu organización te da un código de restablecimiento para %1. Introdúcelo aquí junto con tu nueva contraseña.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>No se envía ningún correo: el administrador de tu organización te da un código para establecer una nueva contraseña.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Restablecimiento solicitado</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Se ha enviado un correo para restablecer la contraseña a tu dirección: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>No se ha podido enviar el correo para restablecer la contraseña</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>¿Has olvidado tu contraseña?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Introduce tu dirección de correo electrónico para restablecer la contraseña</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Revisa tu correo y sigue las instrucciones para restablecer tu contraseña.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>Se ha enviado el correo para restablecer la contraseña</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Iniciar sesión de forma anónima</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>El correo o la contraseña no son correctos</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>¿Ya tienes una cuenta? Inicia sesión</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Error en el registro</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Introduce tu contraseña para actualizar tu perfil</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Actualizar perfil</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Actualizar perfil</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Esta dirección de correo ya se está usando en otra cuenta</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Los datos del usuario se han actualizado correctamente.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Usuario actualizado</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>La contraseña no coincide con la que tenemos registrada.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Error de autenticación</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 de %2 respuestas, media del %3 %, mínimo necesario %4 %</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>A partir de ahora, elige también los indicios de phishing que encuentres en cada zona.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>A partir de ahora, indica también qué tipos de phishing es el correo.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>A partir de ahora, cuando digas que un correo es phishing, marca también las zonas donde están sus problemas.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>Se acabó el tiempo: contado como legítimo</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Política no aceptada</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Al marcar la casilla, aceptas nuestra política</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Ver la política</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Acepta nuestra política marcando la casilla antes de crear una cuenta nueva</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Introduce una dirección de correo electrónico válida.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>El nombre debe empezar por una letra (a-z) y contener solo letras y números, sin caracteres especiales.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Este campo es obligatorio.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>La contraseña debe tener al menos 8 caracteres e incluir una mayúscula, una minúscula y un número</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Respuestas pendientes de envío: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Otros juegos</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Cargando datos...</translation>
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
        <translation>Profesional</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Ayuda y comentarios</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Formación</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Perfil de usuario</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Volver al panel</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Algo salió mal. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden no puede iniciarse</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>No se puede escribir en la carpeta de datos:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>El disco está lleno. Libera espacio en el disco que contiene:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>No se pueden guardar los datos de la partida:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>Los datos guardados de la partida están dañados y no se pueden apartar, porque no se puede escribir en la carpeta de datos:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>Los datos guardados de la partida son de una versión más reciente de Hookwarden. Juega con esa versión:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Algo salió mal al iniciar el juego.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>Los detalles están en %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>¡Lo sentimos, no hemos encontrado tus datos!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Operación completada</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>¡Los datos del usuario se han actualizado correctamente!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;asunto vacío&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>No se encuentra el correo del remitente</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>Phishing</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>Legítimo</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>Tu puntuación en este correo:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>CC:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Número de archivos adjuntos:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Este correo no tiene archivos adjuntos</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Este correo electrónico es demasiado grande para mostrarse.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;fecha de envío desconocida&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Fecha de envío:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>adjunto-desconocido</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;sin CC&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;correo del destinatario desconocido&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;correo del remitente desconocido&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>Un archivo adjunto de un correo puede formar parte de un ataque de phishing. (Por motivos de seguridad, se han eliminado los archivos adjuntos del correo original)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>¡¡¡Atención!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>¿Es este un correo de phishing?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>¿Dónde están las zonas problemáticas?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>¿Cuáles son los indicios de phishing?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>¿Cuáles son los tipos de phishing?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Tu puntuación:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Tiempo de análisis</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>No se puede cargar el resultado. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Más información sobre los correos de phishing</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Has respondido a todas las preguntas</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Muéstrame las pistas del correo</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Tu respuesta:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>Lo encontraste</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Se te escapó</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>No hay nada que señalar en este correo.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>El adjunto es el que esperarías de este remitente y tiene un tipo de archivo corriente.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Cada enlace lleva adonde dice su texto: su dirección real aparece a su lado.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>No hay ningún adjunto que abrir.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>La dirección del remitente pertenece a la organización en cuyo nombre habla el correo y está bien escrita.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Una señal de que este correo es seguro</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Muéstramelo</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>El correo en su conjunto</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Algo en esta parte delata el correo.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>¡A jugar!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Has alcanzado el nivel</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>El phishing es una forma de ingeniería social en la que un atacante se hace pasar por una persona u organización de confianza para engañar a sus víctimas y conseguir que revelen información confidencial, como contraseñas, datos bancarios o números de tarjetas de crédito, o que instalen software malicioso. En lugar de irrumpir en los sistemas informáticos, el phishing aprovecha la confianza, la curiosidad, el miedo y las prisas de las personas. Los atacantes contactan con sus víctimas por correo electrónico, SMS, teléfono o redes sociales, y sus mensajes suelen imitar a empresas conocidas, bancos o servicios públicos.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>El phishing por correo electrónico es la forma más habitual de phishing. En el phishing masivo, los atacantes envían el mismo mensaje fraudulento a un enorme número de destinatarios con la esperanza de que algunos caigan en la trampa. Estos correos no van dirigidos a nadie en concreto: imitan mensajes de bancos, empresas de mensajería, tiendas en línea, empleadores o administraciones públicas. Un correo de phishing típico crea una sensación de urgencia, por ejemplo afirmando que una cuenta va a cerrarse o que un pago ha fallado, y pide al lector que actúe de inmediato. La dirección del remitente suele parecer auténtica, con un nombre de dominio ligeramente alterado o un nombre visible familiar. El mensaje suele contener un enlace a un sitio web falso que pide contraseñas o datos de pago, o un archivo adjunto que instala software malicioso al abrirlo.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Indicios de phishing</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Tipos de phishing</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Cambiar mis ajustes</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Comparte tu puntuación para ver la clasificación</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Perfil del jugador</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Configurar el perfil del jugador</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Usar mi correo registrado</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Usar solo la plantilla de correo</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Perfil personalizado</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Personalizar</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Perfil del jugador</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Permitir compartir mi puntuación con</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Mi organización</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Al marcar la casilla, aceptas compartir tu puntuación con la entidad seleccionada</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Comparte tu puntuación con todos los jugadores de Hookwarden que también aceptan compartir la suya. Podrás ver la clasificación de todos los jugadores de la comunidad</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Comparte tu puntuación con todos los jugadores de Hookwarden de tu organización que aceptan compartir la suya. Podrás ver la clasificación de todos los jugadores de tu organización</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Comparte tu puntuación con Tolvex Toolbox. Tu puntuación se usará como dato de entrada de Tolvex Toolbox para calcular tu puntuación de riesgo</translation>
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
        <translation>Claro</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Frecuencia de las pruebas</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Hacer una prueba cuando yo quiera</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Recordarme hacer una prueba cada día (a las 20:00)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Recordarme hacer una prueba cada semana (los lunes a las 20:00)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Recordarme hacer una prueba cada mes (el primer lunes a las 20:00)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>Es hora de completar la misión</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>de hoy</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>de la semana</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>del mes</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>del minuto</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Ayuda y comentarios</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>He recibido un correo que podría ser de phishing, ¿cómo puedo notificarlo?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Notifícalo en: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>¡Muchas gracias!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Gracias por compartir tu opinión. Tu número de referencia: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>¡¡¡Uy!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>¡Algo ha salido mal! Inténtalo de nuevo más tarde o envíanos un correo a: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Conectar con TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Intentando conectar con TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Conexión con TolvexToolbox establecida</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>No se ha podido conectar con TolvexToolbox</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Ocultar los correos respondidos</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Mover la ventana</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Mostrar todos los correos</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Eliminando la cuenta...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>La contraseña de confirmación no coincide</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Se ha producido un problema durante el registro. Inténtalo de nuevo</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>No se ha podido actualizar el usuario</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>Lista de correos</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Empezar con la lista de correos</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>Cada 3 días</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Recordarme hacer una prueba cada 3 días</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Quincenal</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Recordarme hacer una prueba cada 2 semanas</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Recordarme hacer una prueba cada minuto</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Cuéntanos qué te parece esta aplicación</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Tu organización</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Administrador</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organización</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Identificador</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>Has iniciado sesión como usuario anónimo</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Usuario anónimo</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Perfil de usuario</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Configurar perfil</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Actualizar perfil</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>¡¡¡Uy!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Algo ha salido mal. ¡Inténtalo de nuevo más tarde!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Introduce un número, p. ej. 250, sin símbolo de dólar ni céntimos</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Introduce un número.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>La contraseña de confirmación no coincide</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Información del remitente</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Información del destinatario</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Fecha de envío</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Cuerpo</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Archivo adjunto</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Estafas bancarias</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Estafas de paquetería</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>Fraude del CEO</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>El problema de facturación</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>La revisión de cuenta</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>El ganador del concurso</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>La fecha de caducidad</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>La táctica del amigo</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>El banco amable</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>La maniobra gubernamental</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>El aviso de la agencia tributaria</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>La víctima</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>La falsa alarma de virus o de cuenta comprometida</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Un mensaje afirma proceder de tu banco o del emisor de tu tarjeta y dice que se ha bloqueado un pago, que se ha congelado una tarjeta o que una transferencia extraña necesita tu aprobación. El enlace lleva a una copia de la página de inicio de sesión del banco que registra tu contraseña, el número de tu tarjeta o tu código de un solo uso. Los bancos de verdad nunca piden estos datos por correo electrónico: comprueba el dominio del remitente, pasa el cursor por encima de los enlaces y abre tú mismo la aplicación de tu banco en lugar de hacer clic.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Un falso servicio de mensajería te dice que no ha podido entregar un paquete, que está retenido en la aduana o que debes pagar una pequeña tasa para volver a enviarlo. El objetivo es conseguir los datos de tu tarjeta mediante un enlace de seguimiento o que abras una supuesta etiqueta de envío que en realidad es software malicioso. Pregúntate si esperas algún paquete, compara el remitente con la empresa de transporte que usas realmente y sigue tus envíos solo en el sitio web de la tienda o del transportista.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>El atacante se hace pasar por tu director o por un alto cargo y te pide un favor urgente y confidencial: una transferencia a un nuevo proveedor, tarjetas regalo o un cambio en los datos bancarios de las nóminas. La dirección del remitente suele diferir de la auténtica en un solo carácter o es una cuenta privada de correo web. El secretismo, la presión del tiempo y la petición de saltarse el procedimiento habitual son las señales de alarma; confírmalo por teléfono llamando a un número conocido.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>Te dicen que hay una factura sin pagar, que ha fallado la renovación de una suscripción o que te han cobrado dos veces, y que debes actualizar tus datos de pago o abrir la factura adjunta. Los estafadores cuentan con el miedo a perder un servicio o a recibir un cargo inesperado. Fíjate en facturas de cosas que nunca has pedido, en saludos genéricos y en adjuntos extraños, y comprueba tu cuenta iniciando sesión directamente en lugar de hacerlo a través del mensaje.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>El correo te pide que verifiques, confirmes o revises tu cuenta como parte de una comprobación de seguridad rutinaria, una limpieza del buzón o una auditoría informática. Parece inofensivo y oficial, pero el botón de confirmación abre una página de inicio de sesión falsa. Los servicios auténticos rara vez piden volver a introducir una contraseña sin motivo; comprueba adónde lleva realmente el enlace y, si tienes dudas, consulta al servicio de asistencia informática por un canal conocido.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>Supuestamente has ganado un premio, una lotería, un vale o un teléfono gratis, a menudo en un concurso en el que nunca has participado. Para reclamarlo debes pagar una pequeña tarifa, dar tus datos bancarios o rellenar un formulario lleno de datos personales. Un premio que cuesta dinero no es un premio. Los remitentes desconocidos, el tono eufórico, los muchos signos de exclamación y un plazo de reclamación muy corto delatan este engaño.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>El mensaje avisa de que algo está a punto de caducar: tu contraseña, el espacio de tu buzón, un nombre de dominio, una licencia o tus puntos de fidelidad. Si no actúas antes de una fecha límite cercana, supuestamente perderás el acceso o tus datos. Ese plazo tan corto está ahí para que no te pares a pensar. Los servicios muestran estos avisos en su propia aplicación o sitio web, así que entra allí directamente en lugar de seguir el enlace.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>El estafador escribe como si fuera un amigo, un familiar o un compañero de trabajo, a veces desde una cuenta pirateada y otras desde una dirección parecida. El tono es informal y personal: un documento compartido que revisar, unas fotos que ver o la petición de un préstamo rápido porque se ha quedado atrapado en el extranjero. Comprueba si el estilo y la dirección corresponden de verdad a esa persona y contacta con ella por otra vía antes de hacer clic o pagar.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>En lugar de una amenaza, el falso banco ofrece algo agradable: un reembolso, una bonificación por devolución de dinero, un tipo de interés mejor o una nueva función de seguridad que activar. El tono amable hace que bajes la guardia, y después el enlace o el formulario recoge tus credenciales y los datos de tu tarjeta. Una oferta bancaria que exige tu contraseña, tu PIN o el número completo de tu tarjeta es siempre una estafa, por muy amable que sea el mensaje.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>El remitente se hace pasar por un ministerio, la policía, un juzgado, un ayuntamiento o una oficina de prestaciones sociales. Anuncia una multa, una investigación, una ayuda que reclamar o un documento que renovar, y pide un pago o tus datos de identidad. Los organismos públicos no exigen pagos con tarjetas regalo ni mediante un enlace en un correo electrónico; revisa la dirección con atención y busca tú mismo los datos de contacto del organismo.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Un mensaje afirma proceder de la agencia tributaria y anuncia una devolución de impuestos, un error en tu declaración o un impuesto pendiente con recargos. Te pide que confirmes tus datos bancarios o que descargues un formulario. La agencia tributaria no envía devoluciones mediante enlaces en correos electrónicos ni pide datos de tarjetas de esta forma. Desconfía de los dominios que imitan a los oficiales, de los plazos urgentes y de los adjuntos que no esperabas.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>Quien escribe se presenta como víctima: un viajero en apuros, una persona enferma, una viuda con una herencia bloqueada o una organización benéfica tras una catástrofe. La historia es conmovedora y pide dinero, o te ofrece una parte de una fortuna a cambio de un pequeño adelanto. La presión emocional, un remitente desconocido y el pago por transferencia, tarjeta regalo o criptomoneda son las señales que lo delatan.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>Te dicen que tu ordenador está infectado, que han pirateado tu cuenta o que alguien ha iniciado sesión desde otro país. Para solucionarlo debes hacer clic enseguida, instalar una herramienta, llamar a un número de asistencia o restablecer tu contraseña en una página enlazada. El miedo nos hace actuar deprisa. Las alertas de seguridad reales nunca te piden instalar software desde un correo electrónico; inicia sesión a través del sitio web habitual para comprobar tu cuenta.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>«$$$ GANA YA !!! &gt;&gt;&gt; Haz clic aquí &lt;&lt;&lt; ***»</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>«Estimado clinte, emos detectado una actibidad inusual en su cuenta.»</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>«Si no actúa en un plazo de 12 horas, su cuenta se eliminará de forma permanente.»</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Una «nueva» alerta de seguridad fechada en 2009 que acaba de llegar a tu bandeja de entrada.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Un mensaje de un banco con la maquetación rota, colores chillones y sin firma ni datos de contacto adecuados.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Un albarán enviado como delivery_note.html o un documento como report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Un enlace lleva a un sitio distinto del que muestra su texto, o a un sitio desconocido o de imitación</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Un logotipo con los colores correctos pero con el nombre o la forma ligeramente cambiados.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Un mensaje de un remitente desconocido sin asunto y con solo un enlace en el cuerpo.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Un mensaje que no deja de nombrar una tienda conocida para parecer fiable, mientras el enlace lleva a otro sitio.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Una dirección que termina en @examp1e-bank.test en lugar de @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Un adjunto llamado invoice.pdf.exe, setup.scr o update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Un adjunto llamado doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Un correo con el asunto vacío es muy probablemente un correo de phishing</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Una factura adjunta de una empresa a la que nunca has pedido nada.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Un enlace para darse de baja que apunta a http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Contiene el nombre de una empresa conocida</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>El cuerpo del correo contiene la imagen de una marca conocida</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>El cuerpo del correo contiene el nombre de una marca conocida</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>El cuerpo del correo presenta anomalías tipográficas</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Dominio del correo muy parecido al nombre de una empresa conocida</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>El asunto del correo presenta anomalías tipográficas</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Cuerpo vacío</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Asunto vacío</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Errores en el texto</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>La extensión es ejecutable</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>La extensión es extraña</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Anomalías tipográficas</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>El pie de página contiene el nombre de una marca conocida</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>El pie de página contiene enlaces extraños</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Pie: «(c) Northwind Parcels Group» bajo un mensaje enviado desde una cuenta de correo gratuita.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>De: "Claire Dubois, RR. HH." &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>De: «Northwlnd Parcel Service» en lugar de «Northwind Parcel».</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>De: «Peter Lang», pero el mensaje va firmado «Un saludo, Maria Koenig, directora financiera».</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>De: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>De: security@bank-alerts-7731.example.net para un banco cuyo sitio es bank.example.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Las imágenes están mal colocadas</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Las imágenes están estiradas, borrosas, se superponen al texto o están en lugares extraños, como en una copia apresurada de un mensaje real</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logotipo parecido al de una empresa conocida</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Se usa el logotipo de una empresa</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Uno o varios enlaces apuntan a una URL extraña</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Uno o varios enlaces apuntan a una URL extraña</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Solo un archivo adjunto, sin ningún texto.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>El correo del destinatario es una lista de distribución que no conozco</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>El correo del destinatario es extraño</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>El nombre del destinatario es extraño</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>El nombre del remitente no corresponde al usuario de la dirección de correo</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>El nombre del remitente se parece a una marca conocida</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>El correo del remitente es extraño</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>El nombre del remitente es extraño</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>La fecha de envío está vacía</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>La fecha de envío está en el futuro</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Fecha de envío desconocida o vacía</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Enviado desde payroll@company.example, pero te pide que respondas a payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Varias fuentes y tamaños mezclados en un mismo párrafo, o palabras en mayúsculas y negrita sin motivo.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Asunto: «Aviso importante sobre la actualización del estado de seguridad de su cuenta verificación requerida inmediatamente para evitar la suspensión».</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Asunto: «Northwind Parcel: buenas noticias» mientras el cuerpo solo te pide rellenar una encuesta a cambio de una tarjeta regalo.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Asunto: «Re: tu documento...» o solo «Hola, querido» de alguien a quien nunca has escrito.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Asunto: «URGENTE: confirme sus datos en menos de 24 horas».</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Asunto: «Su cuennta a sido SUSPENDIDDA» o letras mezcladas de alfabetos distintos.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>El adjunto es un programa que se ejecuta al abrirlo, como .exe, .scr o .js, a veces oculto tras una doble extensión</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>El nombre del archivo adjunto es extraño</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>El tipo de archivo del adjunto no encaja con lo que dice ser, por ejemplo una página web o una imagen de disco en lugar de un documento</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>El cuerpo contiene otra dirección de correo distinta de la del remitente</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>El cuerpo se apoya en una marca conocida para ganarse tu confianza, pero el remitente o los enlaces no pertenecen a esa marca</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>El mensaje va dirigido a «Estimado cliente» o a un nombre que no es el tuyo.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>El cuerpo del correo está vacío</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>La petición que se hace en el cuerpo del correo es extraña</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>El correo contiene un archivo adjunto con un nombre extraño</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>El correo contiene mensajes de urgencia o con plazos</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>El correo se envió en una fecha muy antigua</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>El asunto del correo es demasiado largo</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>El asunto del correo es extraño</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>El asunto del correo exige una acción urgente o con plazo</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>El pie de página hace referencia a una marca conocida o usa una palabra muy parecida al nombre de una marca conocida</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>La presentación general no es profesional</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>El logotipo se parece al de una empresa famosa</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>El logotipo se superpone al texto, está estirado o aparece en mitad de una frase.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>El buzón no muestra ninguna fecha para el mensaje.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>El mensaje pide algo inusual, como contraseñas, pagos, tarjetas regalo o discreción, fuera del procedimiento normal</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>El mensaje trae un adjunto que no has pedido y que no esperas de este remitente</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>El mensaje afirma haberse enviado en una fecha que todavía no ha llegado</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>El mensaje te saluda con un tratamiento genérico o con un nombre que no es el tuyo</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>El mensaje parece descuidado en conjunto: maquetación rota, colores chillones, sin una firma ni datos de contacto adecuados</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>El mensaje no se envió a tu propia dirección o bien oculta a quién se envió</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>El nombre que aparece como remitente no coincide con la dirección desde la que llega realmente el mensaje</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>La persona o empresa que firma el mensaje no es la que aparece como remitente</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>El logotipo auténtico de tu banco en la cabecera de un mensaje enviado desde una dirección que no tiene nada que ver.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>El correo del destinatario es una lista de distribución que nunca había visto</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>El nombre del remitente contiene una marca conocida o se parece a una</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>El dominio del remitente imita el de una empresa conocida con un carácter cambiado, añadido o eliminado</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>El correo del remitente contiene un nombre o un nombre de dominio extraño</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>El nombre del remitente es extraño</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>La fecha de envío es demasiado antigua</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>La firma del pie de página no corresponde al nombre del remitente</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>El asunto contiene el nombre de una empresa conocida, pero el contenido no tiene relación con esa empresa</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>El asunto es mucho más largo de lo normal y acumula palabras alarmantes para parecer oficial</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>El asunto es demasiado corto o la frase está incompleta o es inusual</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>El texto tiene faltas de ortografía, de gramática o de traducción que una empresa real no enviaría</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>El texto muestra https://bank.example, pero el enlace lleva en realidad a http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Hay errores en el asunto del correo, como errores gramaticales, erratas...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Hay demasiados caracteres especiales en el texto</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>Para: all-customers-2025@lists.example.net, una lista a la que nunca te suscribiste.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>Para: undisclosed-recipients, o una dirección que no es la tuya, como a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Estamos en 2025, pero el mensaje dice que se envió el 14 de marzo de 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Demasiados caracteres especiales en el texto</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Mensaje de urgencia o con plazo</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Asunto de urgencia o con plazo</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>No esperaba ningún archivo adjunto</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Otra dirección de correo más en el cuerpo</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Tu jefe te pide por correo que compres tarjetas regalo y le envíes los códigos.</translation>
    </message>
</context>
</TS>
