<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>O Hookwarden tem como objetivo ajudar os usuários a ter mais consciência sobre segurança: ao completar desafios em formato de jogo, eles aprenderão a detectar e evitar muitos tipos de ataques</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>O projeto Tolvex desenvolve uma caixa de ferramentas de segurança local que reúne diversas ferramentas de segurança na forma de módulos e combina os resultados delas em uma única pontuação de risco pessoal. O Hookwarden é um desses módulos e contribui com o seu nível de atenção ao phishing.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>A Quellmark é um pequeno estúdio dedicado à conscientização em segurança. Acreditamos que as pessoas aprendem melhor quando gostam do que estão fazendo; por isso, transformamos as lições de cibersegurança em jogos curtos e treinamentos que cabem em um dia corrido. Nossa equipe reúne especialistas em segurança, designers e educadores que compartilham um mesmo objetivo: ajudar todo mundo a reconhecer as ameaças on-line e a reagir a elas com confiança.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Voltar ao e-mail</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Não foi possível abrir a URL: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Detalhes</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>Não foi possível carregar o e-mail!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Avaliando...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;sem descrição&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;sem exemplo&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;erro: nenhum tipo de phishing&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Número de indícios:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Sua pontuação neste e-mail: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Muitas tentativas sem sucesso: esta conta está bloqueada. Tente novamente em %1.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Muitas tentativas sem sucesso: esta conta está bloqueada por um tempo. Tente novamente mais tarde.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Conta bloqueada</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Excluir minha conta</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Sua conta foi excluída</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Conta excluída</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Digite sua senha para excluir sua conta</translation>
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
        <translation>Convidado %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Organização</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Definir nova senha</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Sua senha foi alterada. Entre com a nova senha.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Senha alterada</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Senha não alterada</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Código de redefinição</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Tenho um código de redefinição</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>O código está errado ou expirou. Peça um novo ao administrador da sua organização.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>O administrador da sua organização entrega a você um código de redefinição para %1. Digite-o aqui com a nova senha.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Nenhum e-mail é enviado: o administrador da sua organização entrega a você um código para definir uma nova senha.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Redefinição solicitada</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Redefinir senha</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Um e-mail de redefinição de senha foi enviado para o seu endereço: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>Falha ao enviar o e-mail de redefinição de senha</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Digite seu endereço de e-mail para redefinir a senha</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Verifique seu e-mail e siga as instruções para redefinir sua senha.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>O e-mail para redefinir a senha foi enviado</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Redefinir senha</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Entrar anonimamente</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>E-mail ou senha incorretos</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Falha no login</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Já tem uma conta? Entre</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Falha no cadastro</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Criar uma conta</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Digite sua senha para atualizar seu perfil</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Atualizar perfil</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Atualizar perfil</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Este endereço de e-mail já está sendo usado por outra conta</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>As informações do usuário foram atualizadas com sucesso.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Usuário atualizado</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>A senha não corresponde aos nossos registros.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1 de %2 respostas, média de %3 %, são necessários %4 %</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>A partir de agora, escolha também os sinais de phishing que encontrar em cada zona.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>A partir de agora, indique também de que tipos de phishing se trata o e-mail.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>A partir de agora, quando disser que um e-mail é phishing, marque também as zonas onde estão os problemas.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>O tempo acabou — contado como legítimo</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Política não aceita</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Ao marcar a caixa de seleção, você concorda com a nossa política</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Ver a política</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Aceite a nossa política marcando a caixa de seleção antes de criar uma nova conta</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>O nome deve começar com uma letra (a-z) e conter apenas letras e números, sem caracteres especiais.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Este campo é obrigatório.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>A senha deve ter pelo menos 8 caracteres e conter pelo menos uma letra maiúscula, uma letra minúscula e um número</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Respostas à espera de envio: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Outros jogos</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Carregando dados...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Intermediário</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Ajuda e comentários</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Classificação</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Treinamento</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Perfil do usuário</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Voltar ao painel</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Algo deu errado. Tente novamente mais tarde.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>O Hookwarden não consegue iniciar</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>Não é possível gravar na pasta de dados:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>O disco está cheio. Libere espaço no disco que contém:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>Não é possível salvar os dados do jogo:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>Os dados salvos do jogo estão danificados e não podem ser colocados de lado, porque não é possível gravar na pasta de dados:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>Os dados do jogo foram salvos por uma versão mais recente do Hookwarden. Jogue com essa versão:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Algo deu errado ao iniciar o jogo.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>Os detalhes estão em %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Desculpe, não encontramos seus dados!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>Os dados do usuário foram atualizados com sucesso!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;assunto vazio&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>E-mail do remetente não encontrado</translation>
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
        <translation>Sua pontuação neste e-mail:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>Cc:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Número de anexos:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Este e-mail não tem anexos</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Este e-mail é demasiado grande para ser apresentado.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;data de envio desconhecida&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Data de envio:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>anexo-desconhecido</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;sem cc&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;e-mail do destinatário desconhecido&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;e-mail do remetente desconhecido&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>O anexo de um e-mail pode fazer parte de um ataque de phishing. (Por motivos de segurança, os anexos foram removidos do e-mail original)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Atenção!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Este é um e-mail de phishing?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Onde estão as zonas problemáticas?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Quais são os indícios de phishing?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Quais são os tipos de phishing?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Sua pontuação:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Resposta correta:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Tempo de análise</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Não foi possível carregar o resultado. Tente novamente mais tarde.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Saiba mais sobre e-mails de phishing</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Você respondeu a todas as perguntas</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Mostra-me as pistas no e-mail</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Sua resposta:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>Encontraste</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Escapou-te</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>Não há nada a assinalar neste e-mail.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>O anexo é o que esperarias deste remetente, com um tipo de ficheiro comum.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Cada ligação leva aonde o seu texto diz: o endereço real aparece ao lado.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Não há nenhum anexo para abrir.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>O endereço do remetente pertence à organização em nome da qual o e-mail fala e está escrito corretamente.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Um sinal de que este e-mail é seguro</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Mostra-me</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>O e-mail no seu todo</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Algo nesta parte denuncia o e-mail.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>Vamos jogar!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Você alcançou o nível</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>Phishing é uma forma de engenharia social em que um atacante se passa por uma pessoa ou organização confiável para enganar as vítimas e levá-las a revelar informações sensíveis, como senhas, dados bancários ou números de cartão de crédito, ou a instalar software malicioso. Em vez de invadir sistemas de computador, o phishing explora a confiança, a curiosidade, o medo e a pressa das pessoas. Os atacantes chegam às vítimas por e-mail, SMS, telefone ou redes sociais, e suas mensagens costumam imitar empresas conhecidas, bancos ou serviços públicos.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>O phishing por e-mail é a forma mais comum de phishing. No phishing em massa, os atacantes enviam a mesma mensagem fraudulenta a um número enorme de destinatários, na esperança de que alguns caiam no golpe. Esses e-mails não têm um alvo específico: eles imitam mensagens de bancos, transportadoras, lojas on-line, empregadores ou órgãos públicos. Um e-mail de phishing típico cria uma sensação de urgência, por exemplo, afirmando que uma conta será encerrada ou que um pagamento falhou, e pede ao leitor que aja imediatamente. O endereço do remetente muitas vezes parece autêntico, com um nome de domínio ligeiramente alterado ou um nome de exibição familiar. A mensagem geralmente contém um link para um site falso que pede senhas ou dados de pagamento, ou um anexo que instala software malicioso quando é aberto.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Indícios de phishing</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Tipos de phishing</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Referências</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Alterar minhas configurações</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Compartilhe sua pontuação para ver a classificação</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Classificação</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Perfil do jogador</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Compartilhamento</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Configurar o perfil do jogador</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Usar meu e-mail cadastrado</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Usar apenas o modelo de e-mail</translation>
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
        <translation>Perfil do jogador</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Permitir compartilhar minha pontuação com</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Minha organização</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Ao marcar a caixa de seleção, você concorda em compartilhar sua pontuação com a entidade selecionada</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Compartilhe sua pontuação com todos os jogadores do Hookwarden que também concordam em compartilhar a deles. Você poderá ver a classificação de todos os jogadores da comunidade</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Compartilhe sua pontuação com todos os jogadores do Hookwarden da sua organização que concordam em compartilhar a deles. Você poderá ver a classificação de todos os jogadores da sua organização</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Compartilhe sua pontuação com a Tolvex Toolbox. Sua pontuação será usada como dado de entrada da Tolvex Toolbox para calcular sua pontuação de risco</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Frequência dos testes</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Fazer um teste quando eu quiser</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Diária</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Lembrar-me de fazer um teste todos os dias (às 20h)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Lembrar-me de fazer um teste toda semana (às segundas-feiras, às 20h)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Lembrar-me de fazer um teste todo mês (na primeira segunda-feira, às 20h)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>Está na hora de cumprir a missão</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>de hoje</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>da semana</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>do mês</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>do minuto</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Ajuda e comentários</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>Recebi um e-mail que pode ser de phishing. Como posso denunciá-lo?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Denuncie em: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Muito obrigado!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Obrigado por compartilhar sua opinião. Seu número de protocolo: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Ops!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>Algo deu errado! Tente novamente mais tarde ou envie um e-mail para: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Conectar à TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Tentando conectar à TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Conectado à TolvexToolbox com sucesso</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Falha ao conectar à TolvexToolbox</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Ocultar e-mails respondidos</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Mover a janela</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Mostrar todos os e-mails</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Excluindo a conta...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>A confirmação da senha não corresponde</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Ocorreu um problema no cadastro. Tente novamente</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Falha ao atualizar o usuário</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Início rápido</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>Lista de e-mails</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Começar pela lista de e-mails</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>A cada 3 dias</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Lembrar-me de fazer um teste a cada 3 dias</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Quinzenal</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Lembrar-me de fazer um teste a cada 2 semanas</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>A cada minuto</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Lembrar-me de fazer um teste a cada minuto</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Conte para nós o que você acha deste aplicativo</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Sua organização</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Administrador</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Organização</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Identificador</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>Você entrou como usuário anônimo</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Usuário anônimo</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Perfil do usuário</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Pontuações</translation>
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
        <translation>Sair</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Atualizar perfil</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Ops!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Algo deu errado. Tente novamente mais tarde!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Carregando...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Digite um número, por exemplo 250, sem símbolo de dólar e sem centavos</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Digite um número.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>A confirmação da senha não corresponde</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Informações do remetente</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Informações do destinatário</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Data de envio</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Corpo</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Anexo</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Golpes bancários</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Golpes de entrega</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>Fraude do CEO</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>O problema de cobrança</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>A verificação de conta</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>O vencedor do concurso</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>A data de expiração</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>A tática do amigo</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>O banco amigável</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>A manobra do governo</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>A comunicação fiscal</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>A vítima</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>O falso alerta de vírus ou de conta invadida</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Uma mensagem diz vir do seu banco ou da emissora do seu cartão e informa que um pagamento foi bloqueado, que um cartão foi congelado ou que uma transferência estranha precisa da sua aprovação. O link leva a uma cópia da página de login do banco que registra sua senha, o número do seu cartão ou seu código de uso único. Bancos de verdade nunca pedem essas informações por e-mail: verifique o domínio do remetente, passe o mouse sobre os links e abra você mesmo o aplicativo do banco em vez de clicar.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Uma falsa transportadora diz que uma encomenda não pôde ser entregue, está retida na alfândega ou precisa de uma pequena taxa de reentrega. O objetivo é obter os dados do seu cartão por meio de um link de rastreamento ou fazer você abrir uma suposta etiqueta de envio que, na verdade, é um software malicioso. Pergunte-se se você está esperando alguma encomenda, compare o remetente com a transportadora que você realmente usa e rastreie envios apenas no site da loja ou da transportadora.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>O atacante se passa pelo seu diretor ou por um executivo e pede um favor urgente e confidencial: uma transferência para um novo fornecedor, cartões-presente ou a alteração dos dados bancários da folha de pagamento. O endereço do remetente muitas vezes difere do verdadeiro em um único caractere ou é uma conta pessoal de webmail. Sigilo, pressão de tempo e o pedido para pular o procedimento habitual são os sinais de alerta; confirme por telefone, ligando para um número conhecido.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>Você recebe o aviso de que uma fatura está em aberto, de que a renovação de uma assinatura falhou ou de que houve uma cobrança em dobro, e de que precisa atualizar seus dados de pagamento ou abrir a fatura anexa. Os golpistas contam com o medo de perder um serviço ou de receber uma cobrança inesperada. Desconfie de faturas de compras que você nunca fez, saudações genéricas e anexos estranhos, e verifique sua conta entrando diretamente nela, e não pela mensagem.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>O e-mail pede que você verifique, confirme ou revise sua conta como parte de uma checagem de segurança de rotina, de uma limpeza da caixa de correio ou de uma auditoria de TI. Parece inofensivo e oficial, mas o botão de confirmação abre uma página de login falsa. Serviços legítimos raramente pedem que você digite a senha de novo sem motivo; verifique para onde o link realmente leva e, na dúvida, consulte o suporte de TI por um canal conhecido.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>Supostamente você ganhou um prêmio, uma loteria, um vale-compras ou um celular grátis, muitas vezes em um concurso do qual nunca participou. Para resgatá-lo, você precisa pagar uma pequena taxa, informar seus dados bancários ou preencher um formulário cheio de dados pessoais. Um prêmio que custa dinheiro não é um prêmio. Remetentes desconhecidos, linguagem empolgada, muitos pontos de exclamação e um prazo curto para o resgate denunciam esse golpe.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>A mensagem avisa que algo está prestes a expirar: sua senha, o espaço da sua caixa de correio, um nome de domínio, uma licença ou seus pontos de fidelidade. Se você não agir antes de um prazo próximo, supostamente perderá o acesso ou seus dados. O prazo curto existe para impedir você de pensar. Os serviços mostram esses avisos no próprio aplicativo ou site, então vá diretamente até lá em vez de seguir o link.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>O golpista escreve como se fosse um amigo, parente ou colega, às vezes de uma conta invadida, às vezes de um endereço parecido. O tom é descontraído e pessoal: um documento compartilhado para ver, fotos para olhar ou um pedido de empréstimo rápido porque a pessoa estaria presa no exterior. Verifique se o estilo e o endereço correspondem mesmo à pessoa e entre em contato com ela por outro meio antes de clicar ou pagar.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>Em vez de uma ameaça, o banco falso oferece algo agradável: um reembolso, um bônus de dinheiro de volta, uma taxa de juros melhor ou um novo recurso de segurança para ativar. O tom amigável faz você baixar a guarda, e o link ou o formulário então coleta seus dados de acesso e do cartão. Uma oferta bancária que exige sua senha, seu PIN ou o número completo do cartão é sempre um golpe, por mais gentil que seja a mensagem.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>O remetente finge ser um ministério, a polícia, um tribunal, uma prefeitura ou um órgão de benefícios sociais. Ele anuncia uma multa, uma investigação, um benefício a receber ou um documento a renovar, e pede um pagamento ou seus dados de identificação. Órgãos públicos não exigem pagamento com cartão-presente nem por link em um e-mail; verifique o endereço com atenção e procure você mesmo os contatos do órgão.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Uma mensagem diz vir do fisco e anuncia uma restituição de imposto, um erro na sua declaração ou um imposto em atraso com multa. Ela pede que você confirme seus dados bancários ou baixe um formulário. O fisco não envia restituições por link em e-mail nem pede dados de cartão dessa forma. Fique atento a domínios que imitam os do governo, a prazos urgentes e a anexos que você não esperava.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>Quem escreve se apresenta como vítima: um viajante em apuros, uma pessoa doente, uma viúva com uma herança bloqueada ou uma instituição de caridade após um desastre. A história é comovente e pede dinheiro, ou oferece a você uma parte de uma fortuna em troca de um pequeno adiantamento. Pressão emocional, remetente desconhecido e pagamento por transferência, cartão-presente ou criptomoeda são os sinais reveladores.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>Você recebe o aviso de que seu computador está infectado, de que sua conta foi invadida ou de que alguém entrou nela a partir de outro país. Para resolver, você precisa clicar imediatamente, instalar uma ferramenta, ligar para um número de suporte ou redefinir sua senha em uma página indicada. O medo faz as pessoas agirem rápido. Alertas de segurança reais nunca pedem para instalar software a partir de um e-mail; entre pelo site de sempre para verificar sua conta.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>"$$$ GANHE JÁ !!! &gt;&gt;&gt; Clique aqui &lt;&lt;&lt; ***"</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>"Prezado clinte, detectamo uma atividadi incomum na sua conta."</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>"Se você não agir em até 12 horas, sua conta será excluída permanentemente."</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Um "novo" alerta de segurança datado de 2009 que acabou de chegar à sua caixa de entrada.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Uma mensagem de banco com layout quebrado, cores berrantes e sem assinatura nem dados de contato adequados.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Uma nota de entrega enviada como delivery_note.html ou um documento como report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Um link leva a um lugar diferente do que o seu texto mostra, ou a um site desconhecido ou de imitação</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Um logotipo com as cores certas, mas com o nome ou a forma levemente alterados.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Uma mensagem de um remetente desconhecido, sem assunto e com apenas um link no corpo.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Uma mensagem que cita o tempo todo uma loja conhecida para parecer confiável, enquanto o link leva para outro lugar.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Um endereço que termina em @examp1e-bank.test em vez de @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Um anexo chamado invoice.pdf.exe, setup.scr ou update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Um anexo com o nome doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Um e-mail com o assunto vazio muito provavelmente é um e-mail de phishing</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Uma fatura anexada por uma empresa da qual você nunca comprou nada.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Um link de cancelamento de inscrição que aponta para http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Contém o nome de uma empresa conhecida</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>O corpo do e-mail contém a imagem de uma marca conhecida</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>O corpo do e-mail contém o nome de uma marca conhecida</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>O corpo do e-mail apresenta problemas tipográficos</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Domínio do e-mail muito parecido com o nome de uma empresa conhecida</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>O assunto do e-mail apresenta problemas tipográficos</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Corpo vazio</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Assunto vazio</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Erro no texto</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>A extensão é executável</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>A extensão é estranha</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Problemas tipográficos</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>O rodapé contém o nome de uma marca conhecida</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>O rodapé contém links estranhos</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Rodapé: "(c) Northwind Parcels Group" embaixo de uma mensagem enviada de um endereço de webmail gratuito.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>De: "Claire Dubois, RH" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>De: "Northwlnd Parcel Service" em vez de "Northwind Parcel".</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>De: "Peter Lang", mas a mensagem está assinada "Atenciosamente, Maria Koenig, diretora financeira".</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>De: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>De: security@bank-alerts-7731.example.net para um banco cujo site é bank.example.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>As imagens estão mal posicionadas</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>As imagens estão esticadas, borradas, sobrepostas ao texto ou em lugares estranhos, como numa cópia apressada de uma mensagem verdadeira</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logotipo parecido com o de uma empresa conhecida</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Uso do logotipo de uma empresa</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Um ou mais links apontam para uma URL estranha</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Um ou mais links apontam para uma URL estranha</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Só um anexo, nenhum texto.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>O e-mail do destinatário é uma lista de distribuição que eu não conheço</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>O e-mail do destinatário é estranho</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>O nome do destinatário é estranho</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>O nome do remetente não corresponde ao usuário do e-mail</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>O nome do remetente é parecido com uma marca conhecida</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>O e-mail do remetente é estranho</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>O nome do remetente é estranho</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>A data de envio está vazia</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>A data de envio está no futuro</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Data de envio desconhecida ou vazia</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Enviado de payroll@company.example, mas pede que você responda para payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Várias fontes e tamanhos misturados no mesmo parágrafo, ou palavras em maiúsculas e negrito sem motivo.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Assunto: "Aviso importante sobre a atualização do status de segurança da sua conta verificação necessária imediatamente para evitar a suspensão".</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Assunto: "Northwind Parcel: boas notícias", enquanto o corpo só pede que você preencha uma pesquisa em troca de um cartão-presente.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Assunto: "Re: seu documento..." ou só "Olá, querido" de alguém para quem você nunca escreveu.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Assunto: "URGENTE: confirme seus dados em até 24 horas".</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Assunto: "Sua cômta foi SUSPENÇA" ou letras misturadas de alfabetos diferentes.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>O anexo é um programa que é executado ao ser aberto, como .exe, .scr ou .js, às vezes escondido atrás de uma extensão dupla</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>O nome do anexo é estranho</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>O tipo de arquivo do anexo não combina com o que ele diz ser, por exemplo uma página da web ou uma imagem de disco em vez de um documento</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>O corpo contém outro endereço de e-mail, diferente do e-mail do remetente</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>O corpo da mensagem usa o nome de uma marca conhecida para ganhar sua confiança, mas o remetente ou os links não pertencem a essa marca</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>O e-mail é endereçado a "Prezado Cliente Valioso" ou a um nome que não é o seu.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>O corpo do e-mail está vazio</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>O pedido feito no corpo do e-mail é estranho</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>O e-mail contém um arquivo anexo com um nome estranho</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>O e-mail contém mensagens de urgência ou de prazo</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>O e-mail foi enviado com uma data de envio muito antiga</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>O assunto do e-mail é longo demais</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>O assunto do e-mail é estranho</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>O assunto do e-mail exige uma ação urgente ou com prazo</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>O rodapé faz referência a uma marca conhecida ou usa uma palavra muito parecida com o nome de uma marca conhecida</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>A aparência geral não é profissional</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>O logotipo é parecido com o de uma empresa famosa</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>O logotipo fica por cima do texto, está esticado ou aparece no meio de uma frase.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>A caixa de entrada não mostra nenhuma data para a mensagem.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>A mensagem pede algo incomum, como senhas, pagamentos, cartões-presente ou sigilo, fora do procedimento normal</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>A mensagem traz um anexo que você não pediu e não espera desse remetente</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>A mensagem diz ter sido enviada em uma data que ainda não chegou</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>A mensagem cumprimenta você com um tratamento genérico ou com um nome que não é o seu</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>A mensagem parece descuidada como um todo: layout quebrado, cores berrantes, sem assinatura nem dados de contato adequados</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>A mensagem não foi enviada para o seu próprio endereço ou esconde para quem foi enviada</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>O nome exibido como remetente não corresponde ao endereço de onde a mensagem realmente vem</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>A pessoa ou empresa que assina a mensagem não é a que aparece como remetente</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>O logotipo verdadeiro do seu banco no topo de uma mensagem enviada de um endereço sem nenhuma relação com ele.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>O e-mail do destinatário é uma lista de distribuição que eu nunca vi antes</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>O nome do remetente contém uma marca conhecida ou é parecido com uma</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>O domínio do remetente imita o de uma empresa conhecida, com um caractere trocado, acrescentado ou faltando</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>O e-mail do remetente contém um nome ou um nome de domínio estranho</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>O nome do remetente é estranho</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>A data de envio é antiga demais</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>A assinatura no rodapé não corresponde ao nome do remetente</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>O assunto contém o nome de uma empresa conhecida, mas o conteúdo não tem relação com essa empresa</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>O assunto é muito mais longo do que o normal e acumula palavras alarmantes para parecer oficial</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>O assunto é curto demais ou a frase está incompleta ou é incomum</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>O texto tem erros de ortografia, de gramática ou de tradução que uma empresa de verdade não enviaria</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>O texto mostra https://bank.example, mas o link na verdade leva a http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Há erros no assunto do e-mail, como erros de gramática, de digitação...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Há caracteres especiais demais no texto</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>Para: all-customers-2025@lists.example.net, uma lista que você nunca assinou.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>Para: undisclosed-recipients, ou um endereço que não é o seu, como a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Estamos em 2025, mas a mensagem diz que foi enviada em 14 de março de 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Caracteres especiais demais no texto</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Mensagem de urgência ou de prazo</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Assunto de urgência ou de prazo</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>Eu não esperava um anexo</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Mais um endereço de e-mail no corpo</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Seu gerente pede por e-mail que você compre cartões-presente e mande os códigos de volta.</translation>
    </message>
</context>
</TS>
