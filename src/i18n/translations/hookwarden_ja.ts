<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden は、ユーザーのセキュリティ意識を高めることを目指しています。ゲーム形式のチャレンジをクリアしていくことで、さまざまな種類の攻撃を見抜き、回避できるようになります。</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Tolvex プロジェクトは、さまざまなセキュリティツールをプラグインとして集約し、その結果を1つの個人リスクスコアにまとめる、ローカルで動作するセキュリティツールボックスを開発しています。Hookwarden はそのプラグインの1つで、あなたのフィッシングに対する意識をこのスコアに反映します。</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark は、セキュリティ意識の向上に取り組む小さなスタジオです。人は楽しみながら取り組むときにこそ最もよく学べる、と私たちは考えています。そこで、サイバーセキュリティの学びを、忙しい一日の中でも取り組める短いゲームやトレーニングに変えています。私たちのチームにはセキュリティの専門家、デザイナー、教育者が集まっており、「誰もがオンラインの脅威を見抜き、自信を持って対処できるようにする」という共通の目標を掲げています。</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>メールに戻る</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>URL を開けません: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>メールを読み込めません！</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>評価中...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>例</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;説明なし&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;例なし&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;エラー: フィッシングの種類がありません&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>判断理由の数:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>このメールのスコア: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>失敗した試行が多すぎるため、このアカウントはロックされています。%1後にもう一度お試しください。</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>失敗した試行が多すぎるため、このアカウントは一時的にロックされています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>アカウントがロックされています</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>アカウントを削除しました</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>削除完了</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>アカウントを削除するには、パスワードを入力してください</translation>
    </message>
    <message id="auth.duration_minutes">
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message id="auth.duration_seconds">
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message id="auth.emailFormField">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="auth.guestName">
        <source>Guest %1</source>
        <translation>ゲスト %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>組織</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>新しいパスワードを設定</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>パスワードが変更されました。新しいパスワードでサインインしてください。</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>パスワードは変更されていません</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>リセットコード</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>リセットコードを持っています</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>コードが間違っているか、有効期限が切れています。組織の管理者に新しいコードを依頼してください。</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>組織の管理者から %1 のリセットコードが渡されます。ここに新しいパスワードと一緒に入力してください。</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>メールは送信されません。組織の管理者から、新しいパスワードを設定するためのコードが渡されます。</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>リセットを申請しました</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>パスワードをリセット</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>パスワード再設定用のメールを次のアドレスに送信しました: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>パスワード再設定メールを送信できませんでした</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>パスワードをリセットするには、メールアドレスを入力してください</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>メールを確認し、記載された手順に従ってパスワードをリセットしてください。</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>パスワード再設定メールを送信しました</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>パスワードのリセット</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>匿名でログイン</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>ログイン</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>メールアドレスまたはパスワードが正しくありません</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>すでにアカウントをお持ちですか？ログイン</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>ログイン</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>登録に失敗しました</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>プロフィールを更新するには、パスワードを入力してください</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>プロフィールの更新</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>プロフィールを更新</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>このメールアドレスは既存のアカウントで使用されています</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>ユーザー情報を更新しました。</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>更新完了</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>パスワードが登録情報と一致しません。</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%2問中%1問回答、平均 %3 %（必要: %4 %）</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>これからは、各箇所で見つけたフィッシングの理由も選んでください。</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>これからは、そのメールがどの種類のフィッシングかも答えてください。</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>これからは、フィッシングと判断したメールについて、問題のある箇所も選んでください。</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>時間切れ — 正規のメールとして判定されました</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>ポリシーに同意していません</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>チェックボックスをオンにすると、当社のポリシーに同意したことになります</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>ポリシーを表示</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>新しいアカウントを作成する前に、チェックボックスをオンにしてポリシーに同意してください</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>名前は a～z の英字で始め、英字と数字のみを使ってください。特殊文字は使用できません。</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>この項目は必須です。</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>パスワードは8文字以上で、英大文字、英小文字、数字をそれぞれ1文字以上含めてください</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>送信待ちの回答: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>その他のゲーム</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>データを取得中...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>初級</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>中級</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>上級</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>ヘルプとフィードバック</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>ランキング</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>ログアウト</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>トレーニング</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>ユーザープロフィール</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>ダッシュボードに戻る</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>問題が発生しました！</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>問題が発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Hookwarden を起動できません</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>データフォルダーに書き込めません：
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>ディスクがいっぱいです。次のフォルダーがあるディスクの空き容量を増やしてください：
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>ゲームの保存データに書き込めません：
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>ゲームの保存データが壊れています。データフォルダーに書き込めないため、別の場所に退避できません：
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>ゲームの保存データは新しいバージョンの Hookwarden で保存されています。そのバージョンでプレイしてください：
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>ゲームの起動中に問題が発生しました。</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>詳細は %1 に記録されています</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>申し訳ありません。データが見つかりませんでした。</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>問題が発生しました！</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>ユーザーデータを更新しました！</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;件名なし&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>送信者のメールアドレスが見つかりません</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>フィッシング</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>正規</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>このメールのスコア:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>CC:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>差出人:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>添付ファイル数:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>このメールには添付ファイルがありません</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>このメールは大きすぎるため表示できません。</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;送信日時不明&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>送信日時:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>宛先:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>不明な添付ファイル</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;CC なし&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;受信者のメールアドレス不明&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;送信者のメールアドレス不明&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>メールの添付ファイルは、フィッシングに使われている可能性があります。（セキュリティ上の理由により、添付ファイルは元のメールから削除されています）</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>警告！</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>これはフィッシングメールですか？</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>問題のある箇所はどこですか？</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>フィッシングと判断できる理由はどれですか？</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>フィッシングの種類はどれですか？</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>あなたのスコア:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>正解:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>分析時間</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>結果を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; フィッシングメールについて詳しく知る</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>すべての質問に回答しました</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>メールの中の手がかりを見る</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>あなたの回答:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>見つけました</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>見落としました</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>このメールには指摘する点がありません。</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>添付ファイルはこの差出人から届いて当然のもので、ごく普通のファイル形式です。</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>どのリンクも表示どおりの場所へ向かいます。実際のアドレスを横に表示しています。</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>開く必要のある添付ファイルはありません。</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>差出人のアドレスは、メールが名乗る組織のもので、つづりも正確です。</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>このメールが安全だというしるし</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>手がかりを見る</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>メール全体</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>この部分に、メールの正体を見破る手がかりがあります。</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>さっそくプレイしましょう！</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>新しいレベルに到達しました: レベル</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>フィッシングとはソーシャルエンジニアリングの一種で、攻撃者が信頼できる人物や組織になりすまし、パスワード、銀行口座情報、クレジットカード番号などの機密情報を聞き出したり、マルウェアをインストールさせたりする手口です。フィッシングはコンピューターシステムに侵入するのではなく、人の信頼、好奇心、恐怖心、焦りにつけ込みます。攻撃者はメール、SMS、電話、SNS を通じて被害者に接触し、そのメッセージは有名企業、銀行、公共サービスを装っていることがよくあります。</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>メールによるフィッシングは、最も一般的なフィッシングの形態です。ばらまき型のフィッシングでは、攻撃者が同じ詐欺メッセージを膨大な数の受信者に送りつけ、そのうちの何人かがだまされることを狙います。これらのメールは特定の誰かを狙ったものではなく、銀行、配送業者、オンラインショップ、勤務先、公的機関からのメッセージを装っています。典型的なフィッシングメールは、アカウントが閉鎖される、支払いに失敗したなどと主張して緊急性を演出し、今すぐ行動するよう求めます。送信者のアドレスは、ドメイン名のつづりがわずかに違っていたり、見慣れた表示名が使われていたりして、本物のように見えることがよくあります。メッセージには通常、パスワードや支払い情報の入力を求める偽サイトへのリンクや、開くとマルウェアがインストールされる添付ファイルが含まれています。</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>判断理由</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>フィッシングの種類</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>参考資料</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>設定を変更</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>ランキングを表示するには、スコアを共有してください</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>ランキング</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>プレイヤープロフィール</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>プレイヤープロフィールの設定</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>登録済みのメールアドレスを使用</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>メールテンプレートのみを使用</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>カスタムプロフィール</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>カスタマイズ</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>プレイヤープロフィール</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>スコアの共有を許可する相手</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>所属組織</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>チェックボックスをオンにすると、選択した共有先とスコアを共有することに同意したことになります</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>スコアの共有に同意している Hookwarden のすべてのプレイヤーとスコアを共有します。コミュニティ全体のランキングを見ることができます</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>所属組織内でスコアの共有に同意している Hookwarden のすべてのプレイヤーとスコアを共有します。組織内のランキングを見ることができます</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Tolvex Toolbox とスコアを共有します。スコアは、Tolvex Toolbox があなたのリスクスコアを算出するための入力データとして使用されます</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>テストの頻度</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>好きなときにテストを受ける</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>毎日テストのリマインダーを受け取る（20時）</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>毎週テストのリマインダーを受け取る（月曜日の20時）</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>毎月テストのリマインダーを受け取る（第1月曜日の20時）</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>テストの時間です。</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>今日のミッションを完了しましょう。</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>今週のミッションを完了しましょう。</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>今月のミッションを完了しましょう。</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>この1分間のミッションを完了しましょう。</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>ヘルプとフィードバック</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>よくある質問</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>フィッシングの可能性があるメールを受け取りました。どうすれば報告できますか？</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>報告はこちらからお願いします: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>ありがとうございます！</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>ご意見をお寄せいただきありがとうございます。チケット番号: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>おっと！</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>問題が発生しました。しばらくしてからもう一度お試しいただくか、次のアドレスまでメールでご連絡ください: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>TolvexToolbox に接続</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>TolvexToolbox に接続しています</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>TolvexToolbox に接続しました</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>TolvexToolbox に接続できませんでした</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>回答済みのメールを隠す</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>ウィンドウを移動</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>すべてのメールを表示</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>アカウントを削除しています...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>確認用パスワードが一致しません</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>パスワードの不一致</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>パスワード（確認用）</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>登録中に問題が発生しました。もう一度お試しください</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>ユーザー情報を更新できませんでした</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>クイックスタート</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>メール一覧</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>新着</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>メール一覧から始める</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>3日ごと</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>3日ごとにテストのリマインダーを受け取る</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>隔週</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>2週間ごとにテストのリマインダーを受け取る</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>毎分</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>毎分テストのリマインダーを受け取る</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>このアプリについてのご意見をお聞かせください</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>あなたの組織</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>管理者</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>組織</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>ユーザーID</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>匿名ユーザーとしてログインしています</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>匿名ユーザー</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>ユーザープロフィール</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>スコア</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>プロフィールを設定</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>設定する</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>ログアウト</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>プロフィールを更新</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>おっと！</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>問題が発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>読み込み中...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>数値を入力してください（例: 250。ドル記号やセント単位は不要です）</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>確認用パスワードが一致しません</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>送信者の情報</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>受信者の情報</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>送信日時</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>本文</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>添付ファイル</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>銀行を装う詐欺</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>配送業者を装う詐欺</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>CEO 詐欺</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>請求トラブル</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>定期チェック</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>懸賞当選</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>有効期限切れ</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>友人を装う手口</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>親切な銀行</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>公的機関を装う手口</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>税務署からの通知</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>被害者を装う手口</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>ウイルス感染・アカウント乗っ取りの脅し</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>銀行やカード会社を名乗るメッセージが、支払いがブロックされた、カードが凍結された、不審な送金に承認が必要だなどと伝えてきます。リンク先は銀行のログインページを複製した偽物で、入力したパスワード、カード番号、ワンタイムコードが記録されてしまいます。本物の銀行がこうした情報をメールで求めることはありません。送信者のドメインを確認し、リンクにマウスを重ねて行き先を確かめ、クリックする代わりに銀行のアプリをご自身で開いてください。</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>偽の配送業者が、荷物を配達できなかった、税関で保留されている、再配達に少額の手数料が必要だなどと伝えてきます。狙いは、追跡用のリンクからカード情報を入力させること、または「送り状」と称して実はマルウェアであるファイルを開かせることです。荷物が届く予定があるかを考え、送信者を実際に利用している配送業者と照らし合わせ、配送状況はショップや配送業者の公式サイトでのみ確認してください。</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>攻撃者は社長や上級管理職になりすまし、新しい取引先への送金、ギフトカードの購入、給与振込口座の変更など、急ぎで内密の依頼をしてきます。送信者のアドレスは本物と1文字だけ違っていたり、個人のウェブメールのアカウントだったりすることがよくあります。口外しないよう求める、時間的な余裕を与えない、通常の手続きを省くよう求める、といった点が危険信号です。あらかじめ知っている番号に電話をかけて確認してください。</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>請求書が未払いである、サブスクリプションの更新に失敗した、二重に請求されたなどと告げられ、支払い情報を更新するか、添付の請求書を開くよう求められます。詐欺師は、サービスが使えなくなる不安や、思いがけない請求への不安につけ込みます。注文した覚えのない請求書、誰にでも当てはまる定型的なあいさつ、不審な添付ファイルに注意し、メッセージからではなく直接ログインしてアカウントを確認してください。</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>定期的なセキュリティチェック、メールボックスの整理、IT 監査などを名目に、アカウントの確認や見直しを求めるメールです。無害で公式なものに見えますが、確認ボタンを押すと偽のログインページが開きます。本物のサービスが突然パスワードの再入力を求めることはめったにありません。リンクの本当の行き先を確認し、迷ったときは普段の連絡手段で IT ヘルプデスクに問い合わせてください。</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>賞品、宝くじ、商品券、無料のスマートフォンなどに当選したと知らせてきますが、多くの場合、応募した覚えのない懸賞です。受け取るには、少額の手数料を支払う、銀行口座情報を伝える、個人情報をたくさん入力するフォームに記入する、といったことを求められます。お金がかかる賞品は賞品ではありません。見知らぬ送信者、興奮をあおる文面、多用される感嘆符、短い受け取り期限が、この手口を見抜く手がかりです。</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>パスワード、メールボックスの容量、ドメイン名、ライセンス、ポイントなど、何かの期限がまもなく切れると警告するメッセージです。間近に迫った期限までに対応しないと、アクセスやデータを失うことになると言われます。期限が短いのは、あなたに考える時間を与えないためです。こうしたお知らせは各サービスのアプリやサイトの中に表示されるので、リンクをたどらずに直接アクセスしてください。</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>詐欺師は友人、親戚、同僚になりすましてメールを送ってきます。乗っ取られたアカウントから送られることもあれば、本物によく似たアドレスから送られることもあります。口調はくだけた個人的なもので、共有ドキュメントを見てほしい、写真を見てほしい、あるいは海外で身動きが取れなくなったのですぐにお金を貸してほしい、といった内容です。文体やアドレスが本当にその人のものかを確かめ、クリックや支払いの前に別の方法で本人に連絡してください。</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>脅しではなく、偽の銀行がうれしい話を持ちかけてきます。返金、キャッシュバック特典、より有利な金利、有効化が必要な新しいセキュリティ機能などです。親しげな口調で警戒心を解き、リンク先やフォームでログイン情報やカード情報を集めます。パスワード、暗証番号、カード番号の全桁を求める銀行からの案内は、どんなに丁寧な文面であっても必ず詐欺です。</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>送信者は省庁、警察、裁判所、市役所、給付金の窓口などを装います。罰金、捜査、受け取れる給付金、更新が必要な書類などを知らせ、支払いや本人確認情報の提供を求めてきます。公的機関がギフトカードやメール内のリンクで支払いを求めることはありません。アドレスをよく確認し、その機関の連絡先はご自身で調べてください。</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>税務署を名乗るメッセージが、税金の還付、申告内容の誤り、延滞金を伴う税金の未納などを知らせてきます。銀行口座情報の確認や、書類のダウンロードを求められます。税務署がメールのリンクを通じて還付を行うことはなく、このような方法でカード情報を求めることもありません。政府機関に似せたドメイン、差し迫った期限、心当たりのない添付ファイルに注意してください。</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>差出人は、旅先で立ち往生した旅行者、病気の人、遺産が凍結された未亡人、災害後の慈善団体などとして、自分を被害者のように見せかけます。心を動かす話でお金を求めたり、少額の前払いと引き換えに莫大な財産の一部を分けると持ちかけたりします。感情に訴える圧力、見知らぬ送信者、振込・ギフトカード・暗号資産による支払いの要求が、見抜くための手がかりです。</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>パソコンがウイルスに感染している、アカウントが乗っ取られた、海外から誰かがログインしたなどと告げられます。解決するには、すぐにクリックする、ツールをインストールする、サポート窓口に電話する、リンク先のページでパスワードをリセットする、といった対応が必要だと言われます。恐怖心は人を焦らせます。本物のセキュリティ警告が、メールからソフトウェアをインストールするよう求めることはありません。アカウントを確認するときは、いつものサイトからログインしてください。</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>「$$$ 大当たり !!! &gt;&gt;&gt; 今すぐクリック &lt;&lt;&lt; ***」</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>「お客様の口座で不審なアクテイビテイを検出されました。ご確認おねがいいたしまする。」</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>「12時間以内に対応しない場合、お客様のアカウントは完全に削除されます。」</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>たった今届いた「新しい」セキュリティ警告なのに、日付が2009年になっている。</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>レイアウトが崩れ、色使いがちぐはぐで、きちんとした署名も連絡先もない銀行からのメール。</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>納品書が delivery_note.html として、文書が report.iso として送られてくる。</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>リンクの実際の行き先が表示されている文字と違う、または見知らぬサイトや偽サイトにつながっている</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>色は本物どおりだが、名前や形が少しだけ変えてあるロゴ。</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>知らない送信者からの件名のないメールで、本文にはリンクが1つあるだけ。</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>信頼できそうに見せるために有名なショップの名前を何度も出しているが、リンクは別の場所につながっている。</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>@example-bank.test ではなく @examp1e-bank.test で終わるアドレス。</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>invoice.pdf.exe、setup.scr、update.js といった名前の添付ファイル。</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>doc_88231_xx__final(2)!!.zip という名前の添付ファイル。</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>件名が空のメールは、フィッシングメールである可能性が非常に高いです</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>一度も注文したことのない会社から請求書が添付されて届く。</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>配信停止リンクの行き先が http://203.0.113.7/unsub.php?id=8812 になっている。</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>有名企業の名前が含まれている</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>本文に有名ブランドの画像が使われている</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>本文に有名ブランドの名前が含まれている</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>本文のフォントに不自然な点がある</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>メールのドメインが有名企業の名前によく似ている</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>件名のフォントや文字に不自然な点がある</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>本文が空</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>件名が空</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>文章に誤りがある</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>拡張子が実行ファイルのもの</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>拡張子が不自然</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>フォントの不自然さ</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>フッターに有名ブランドの名前が含まれている</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>フッターに不審なリンクがある</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>フッターに「(c) Northwind Parcels Group」とあるのに、メールは無料のウェブメールのアドレスから送られている。</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>差出人: "Claire Dubois（人事部）" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>差出人:「Northwind Parcel」ではなく「Northwlnd Parcel Service」。</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>差出人は「Peter Lang」なのに、署名は「よろしくお願いいたします。最高財務責任者 Maria Koenig」。</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>差出人: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>差出人: security@bank-alerts-7731.example.net。しかしその銀行のサイトは bank.example。</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>画像の配置がおかしい</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>画像が引き伸ばされていたり、ぼやけていたり、文字に重なっていたり、おかしな位置にあったりして、本物のメールを急いで真似たように見える</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>ロゴが有名企業のものに似ている</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>企業のロゴが使われている</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>1つ以上のリンクが不審な URL を指している</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>1つ以上のリンクが不審な URL を指している</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>添付ファイルだけで、本文がまったくない。</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>宛先が知らないメーリングリストになっている</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>宛先のメールアドレスが不自然</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>宛名が不自然</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>送信者名がメールアドレスの持ち主と一致しない</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>送信者名が有名ブランドに似ている</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>送信者のメールアドレスが不審</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>送信者名が不自然</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>送信日時が空</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>送信日時が未来になっている</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>送信日時が不明または空</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>payroll@company.example から届いたのに、返信先に payroll.dept@example.net を指定している。</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>1つの段落に複数のフォントや文字サイズが混在している、または不自然に太字の大文字になっている語がある。</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>件名:「お客様のアカウントのセキュリティ状態の更新に関する重要なお知らせ 停止を避けるため直ちに本人確認が必要です」</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>件名:「Northwind Parcel: うれしいお知らせ」なのに、本文はギフトカードのためのアンケートに答えるよう求めるだけ。</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>件名:「Re: あなたの書類…」や「こんにちは」だけ。一度もやり取りしたことのない相手から届く。</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>件名:「【至急】24時間以内にお客様情報をご確認ください」</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>件名:「アカウソトが停止されまひた」のように似た文字が紛れ込んでいる、または別の文字体系の文字が混ざっている。</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>添付ファイルが .exe、.scr、.js など開くと実行されるプログラムで、二重拡張子で隠されていることもある</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>添付ファイル名が不自然</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>添付ファイルの種類が内容の説明と合っていない。たとえば文書のはずがウェブページやディスクイメージになっている</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>本文に送信者とは異なるメールアドレスが含まれている</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>本文が有名ブランドの名前を使って信用させようとしているが、送信者やリンクはそのブランドのものではない</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>「大切なお客様へ」のような宛名、または自分のものではない名前で始まっている。</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>メールの本文が空</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>本文での依頼内容が不自然</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>不自然な名前の添付ファイルがある</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>メールに緊急性や期限を強調するメッセージがある</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>メールの送信日時が非常に古い</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>件名が長すぎる</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>件名が不自然</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>件名で至急の対応や期限内の対応を求めている</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>フッターが有名ブランドに言及している、または有名ブランド名によく似た言葉を使っている</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>全体の見た目が本格的な企業のものらしくない</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>会社のロゴが有名企業のものに似ている</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>ロゴが文字に重なっている、引き伸ばされている、または文の途中に入り込んでいる。</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>受信箱にそのメールの日付がまったく表示されない。</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>パスワード、支払い、ギフトカード、口外しないことなど、通常の手続きから外れた不自然な依頼をしてくる</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>頼んでもおらず、この送信者から届くはずのない添付ファイルが付いている</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>まだ来ていない日付に送信されたことになっている</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>宛名が一般的な呼びかけになっている、または自分のものではない名前になっている</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>全体的に雑な見た目で、レイアウトが崩れ、色がちぐはぐで、きちんとした署名や連絡先がない</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>自分のアドレス宛てに送られていない、または誰に送られたのかが隠されている</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>表示されている送信者名が、実際にメールを送ってきたアドレスと一致しない</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>メールに署名している人や会社が、表示されている送信者と違う</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>取引銀行の本物のロゴが載っているのに、メールは銀行と無関係なアドレスから送られている。</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>宛先が見たことのないメーリングリストになっている</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>送信者名に有名ブランドの名前が含まれている、または有名ブランドに似ている</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>送信者のドメインが有名企業のドメインに似せてあり、1文字が入れ替わったり、増えたり、抜けたりしている</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>送信者のメールアドレスの名前部分またはドメイン名が不審</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>送信者の名前が不自然</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>送信日時が古すぎる</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>フッターの署名が送信者の名前と一致しない</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>件名に有名企業の名前が含まれているのに、内容がその企業と関係ない</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>件名が通常よりはるかに長く、公式らしく見せるために不安をあおる言葉が詰め込まれている</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>件名が短すぎる、または文が不完全・不自然</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>本物の企業なら送らないような、つづりや文法、翻訳の誤りがある</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>表示は https://bank.example なのに、リンクの実際の行き先は http://bank-example.verify-login.test/x9。</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>件名に誤りがある（例: 文法の誤り、誤字など）</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>文章に特殊文字が多すぎる</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>宛先: all-customers-2025@lists.example.net。登録した覚えのないメーリングリスト。</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>宛先: undisclosed-recipients、または a.morgan1984@example.org のような自分のものではないアドレス。</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>今は2025年なのに、メールの送信日が2031年3月14日になっている。</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>特殊文字が多すぎる</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>緊急性・期限を強調するメッセージ</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>緊急性・期限を強調する件名</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>添付ファイルが届く心当たりがない</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>本文に別のメールアドレスがある</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>上司からのメールで、ギフトカードを買ってそのコードを送り返すよう頼まれる。</translation>
    </message>
</context>
</TS>
